#include "console/variadic_routines.h"

#include <array>
#include <utility>

namespace pickwell::console {
namespace {

// Each trampoline calls the routine in its slot; a slot, once given, keeps its routine.
template <typename Routine>
struct Slots {
    std::array<Routine, kTrampolines> routines{};
    std::size_t used = 0;
};

Slots<interrupt_handler>& plain_slots() {
    static Slots<interrupt_handler> slots;
    return slots;
}
Slots<variadic_handler>& variadic_slots() {
    static Slots<variadic_handler> slots;
    return slots;
}

template <std::size_t I>
void call_plain(...) {
    plain_slots().routines[I]();
}
template <std::size_t I>
void call_variadic() {
    variadic_slots().routines[I]();
}

template <std::size_t... I>
constexpr std::array<variadic_handler, kTrampolines> plain_callers(std::index_sequence<I...>) {
    return {&call_plain<I>...};
}
template <std::size_t... I>
constexpr std::array<interrupt_handler, kTrampolines> variadic_callers(std::index_sequence<I...>) {
    return {&call_variadic<I>...};
}

constexpr auto kPlainCallers = plain_callers(std::make_index_sequence<kTrampolines>{});
constexpr auto kVariadicCallers = variadic_callers(std::make_index_sequence<kTrampolines>{});

// The trampoline in `callers` that calls `routine` from `slots`, given a slot if it has none.
template <typename Routine, typename Caller>
Caller trampoline_for(Slots<Routine>& slots, const std::array<Caller, kTrampolines>& callers,
                      Routine routine) {
    for (std::size_t i = 0; i < slots.used; ++i)
        if (slots.routines[i] == routine) return callers[i];
    if (slots.used == kTrampolines) return nullptr;
    slots.routines[slots.used] = routine;
    return callers[slots.used++];
}

// The routine behind `routine` when it is one of `callers`.
template <typename Routine, typename Caller>
Routine behind(const Slots<Routine>& slots, const std::array<Caller, kTrampolines>& callers,
               Caller routine) {
    for (std::size_t i = 0; i < slots.used; ++i)
        if (callers[i] == routine) return slots.routines[i];
    return nullptr;
}

}  // namespace

variadic_handler as_variadic(interrupt_handler routine) {
    if (routine == nullptr) return nullptr;
    if (variadic_handler original = behind(variadic_slots(), kVariadicCallers, routine))
        return original;
    return trampoline_for(plain_slots(), kPlainCallers, routine);
}

interrupt_handler as_plain(variadic_handler routine) {
    if (routine == nullptr) return nullptr;
    if (interrupt_handler original = behind(plain_slots(), kPlainCallers, routine)) return original;
    return trampoline_for(variadic_slots(), kVariadicCallers, routine);
}

}  // namespace pickwell::console
