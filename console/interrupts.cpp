#include <pickwell/interrupts.h>

#include <pickwell/dos.h>

#include "console/machine.h"
#include "console/variadic_routines.h"

namespace pickwell {

int int86(int intno, REGS* in, REGS* out) {
    // The segment registers as the program has them: DS is its data segment.
    SREGS segs{};
    segread(&segs);
    return int86x(intno, in, out, &segs);
}

int int86x(int intno, REGS* in, REGS* out, SREGS* segs) {
    const REGS input = *in;  // `in` and `out` may be the same registers
    console::machine().interrupt(intno, input, *out, *segs);
    return out->x.ax;
}

vector_routine::operator variadic_handler() const {
    return console::as_variadic(routine_);
}

vector_routine getvect(int intno) {
    return vector_routine(console::machine().vector(intno));
}
void setvect(int intno, interrupt_handler handler) {
    console::machine().set_vector(intno, handler);
}
void setvect(int intno, variadic_handler handler) {
    const interrupt_handler plain = console::as_plain(handler);
    if (plain != nullptr || handler == nullptr) setvect(intno, plain);
}

}  // namespace pickwell
