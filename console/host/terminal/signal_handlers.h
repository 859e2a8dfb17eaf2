// The signals that concern a program on a terminal. Those that end it (SIGTERM, SIGHUP, SIGQUIT,
// SIGINT) and the crash signals (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) give the terminal back
// and then take their default action, so the exit status still tells what happened. SIGTSTP
// gives the terminal back before the process stops. SIGWINCH and SIGCONT are passed on through a
// pipe that the host polls along with the terminal, so they wake a waiting program.
#pragma once

#include <signal.h>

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
        bool resized = false;    // SIGWINCH
        bool continued = false;  // the process runs again after a stop (or a stop that failed)
    };
    // The signals passed on since the last call.
    Arrived take();

  private:
    std::array<int, 2> pipe_{-1, -1};
    std::array<struct sigaction, 12> previous_{};
};

}  // namespace pickwell::console::terminal
