// Software interrupts into the emulated BIOS, DOS and mouse driver, and the interrupt vector
// table.
#pragma once

#include <pickwell/registers.h>

#pragma GCC visibility push(default)

namespace pickwell {

// Raises software interrupt `intno`: 10h (video BIOS), 16h (keyboard BIOS), 1Ah (timer), 21h
// (DOS) or 33h (mouse driver). Registers that the called function does not set are copied from
// `in` to `out`. Returns out->x.ax.
int int86(int intno, REGS* in, REGS* out);
// The same with segment registers, for functions that take an address in DS or ES.
int int86x(int intno, REGS* in, REGS* out, SREGS* segs);

// A routine written as programs of the DOS era declare interrupt handlers, `void h(...)`.
using variadic_handler = void (*)(...);

// A vector's routine as getvect returns it: an interrupt_handler, or, for a program that keeps
// its old handlers as `void (*)(...)`, a routine of that type that calls it (nullptr once 32
// distinct routines have been converted so).
class vector_routine {
  public:
    explicit vector_routine(interrupt_handler routine) : routine_(routine) {}
    operator interrupt_handler() const { return routine_; }
    operator variadic_handler() const;
    void operator()() const { routine_(); }
    friend bool operator==(vector_routine a, interrupt_handler b) { return a.routine_ == b; }

  private:
    interrupt_handler routine_;
};

// Vector 9 is raised once for every key event (each make, auto-repeat and break); its default
// handler is the keyboard BIOS. A handler installed in front of it chains by calling the old one.
vector_routine getvect(int intno);
void setvect(int intno, interrupt_handler handler);
// The same for a `void h(...)` routine (one that getvect gave is its routine again); the vector
// is left as it is once 32 distinct such routines have been installed.
void setvect(int intno, variadic_handler handler);

}  // namespace pickwell

#pragma GCC visibility pop
