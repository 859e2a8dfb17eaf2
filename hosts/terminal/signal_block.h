// Holds back every signal that can be caught, but the faults the kernel raises on the calling
// thread, while it lives: code that changes what the signal handlers read, or writes to the
// terminal only while it is set up, runs without a handler cutting in.
#pragma once

#include <signal.h>

namespace pickwell::console::terminal {

class SignalBlock {
  public:
    SignalBlock() noexcept;
    ~SignalBlock();
    SignalBlock(const SignalBlock&) = delete;
    SignalBlock& operator=(const SignalBlock&) = delete;

  private:
    sigset_t previous_;
};

}  // namespace pickwell::console::terminal
