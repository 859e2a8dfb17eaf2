// Software interrupts into the emulated BIOS and mouse driver, and the interrupt vector table.
#pragma once

#include <pickwell/registers.h>

#pragma GCC visibility push(default)

namespace pickwell {

// Raises software interrupt `intno`: 10h (video BIOS), 16h (keyboard BIOS) or 33h (mouse
// driver). Registers that the called function does not set are copied from `in` to `out`.
// Returns out->x.ax.
int int86(int intno, REGS* in, REGS* out);
// The same with segment registers, for functions that take an address in ES.
int int86x(int intno, REGS* in, REGS* out, SREGS* segs);

// Vector 9 is raised once for every key event (each make, auto-repeat and break); its default
// handler is the keyboard BIOS. A handler installed in front of it chains by calling the old one.
interrupt_handler getvect(int intno);
void setvect(int intno, interrupt_handler handler);

}  // namespace pickwell

#pragma GCC visibility pop
