#include <pickwell/interrupts.h>

#include "console/machine.h"

namespace pickwell {

int int86(int intno, REGS* in, REGS* out) {
    SREGS segs{};
    return int86x(intno, in, out, &segs);
}

int int86x(int intno, REGS* in, REGS* out, SREGS* segs) {
    const REGS input = *in;  // `in` and `out` may be the same registers
    console::machine().interrupt(intno, input, *out, *segs);
    return out->x.ax;
}

interrupt_handler getvect(int intno) {
    return console::machine().vector(intno);
}
void setvect(int intno, interrupt_handler handler) {
    console::machine().set_vector(intno, handler);
}

}  // namespace pickwell
