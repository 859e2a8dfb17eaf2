// Software interrupts into the emulated BIOS, DOS and mouse driver, and the interrupt vector
// table. The functions and their rules are in the table <pickwell/functions/interrupts.h>,
// declared here in namespace pickwell.
#pragma once

#include <pickwell/registers.h>

#pragma GCC visibility push(default)

namespace pickwell {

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

#include <pickwell/functions/as_cxx.h>
#include <pickwell/functions/interrupts.h>

// The same for a `void h(...)` routine (one that getvect gave is its routine again); the vector
// is left as it is once 32 distinct such routines have been installed.
void setvect(int intno, variadic_handler handler);

}  // namespace pickwell

#pragma GCC visibility pop
