// The signals that concern a program on a terminal.
//
// Every signal whose default action ends the process gives the terminal back first and then
// keeps that action: the process dies of it, with the same status. SIGINT, SIGTERM and SIGHUP
// take the orderly way out (the terminal's answer is awaited, see terminal_restorer.h); the
// others restore without waiting. A signal the program inherited as ignored (nohup, SIGPIPE)
// stays ignored. A handler the program had installed before runs after ours; when it returns and
// the program goes on, the host takes the terminal back as after SIGCONT. A fault the kernel
// raised (SIGSEGV, SIGBUS, SIGFPE, SIGILL) returns to the faulting instruction with the default
// action in place, so that the core dump shows the fault.
//
// A signal that gives the terminal back and arrives during a frame's write on the writing thread
// is taken again once that write has returned, so the give-back follows the frame's bytes.
//
// SIGTSTP gives the terminal back before the process stops. SIGWINCH and SIGCONT are passed on
// through a pipe that the host polls along with the terminal, so they wake a waiting program.
#pragma once

#include <array>

namespace pickwell::console::terminal {

class SignalHandlers {
  public:
    SignalHandlers();
    ~SignalHandlers();
    SignalHandlers(const SignalHandlers&) = delete;
    SignalHandlers& operator=(const SignalHandlers&) = delete;

    // Readable when a signal has been passed on.
    int wake_fd() const { return pipe_[0]; }

    struct Arrived {
        bool resized = false;  // SIGWINCH
        // The process runs again after a stop (or a stop that failed), or after a handler of
        // the program's own took a signal that would have ended it.
        bool continued = false;
    };
    // The signals passed on since the last call.
    Arrived take();

  private:
    std::array<int, 2> pipe_{-1, -1};
};

// Whether the default action of `sig` ends the process (the PC's timer signal, which the PC
// handles, aside).
bool ends_process(int sig);

}  // namespace pickwell::console::terminal
