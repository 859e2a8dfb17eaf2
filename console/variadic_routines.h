// Routines of the two types that programs hold interrupt handlers in, `void (*)()` and the
// DOS-era `void (*)(...)`, converted into each other by a fixed set of trampolines.
#pragma once

#include <cstddef>

#include <pickwell/interrupts.h>

namespace pickwell::console {

inline constexpr std::size_t kTrampolines = 32;

// A `void (*)(...)` that calls `routine` (the routine itself when it is a trampoline made by
// as_plain); nullptr for a null routine and once the trampolines have run out.
variadic_handler as_variadic(interrupt_handler routine);
// The other way round.
interrupt_handler as_plain(variadic_handler routine);

}  // namespace pickwell::console
