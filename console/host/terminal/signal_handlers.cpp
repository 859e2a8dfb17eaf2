#include "console/host/terminal/signal_handlers.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>

#include "console/host/terminal/terminal_restorer.h"

namespace pickwell::console::terminal {
namespace {

constexpr std::array kHandled{SIGTERM, SIGHUP, SIGQUIT, SIGINT,  SIGSEGV,  SIGBUS,
                              SIGFPE,  SIGILL, SIGABRT, SIGTSTP, SIGWINCH, SIGCONT};

std::atomic<int> wake_write_fd{-1};

void pass_on(char what) {
    const int fd = wake_write_fd.load();
    if (fd < 0) return;
    const int saved_errno = errno;
    [[maybe_unused]] const ssize_t ignored = ::write(fd, &what, 1);
    errno = saved_errno;
}

void install(int sig, void (*handler)(int), int flags, struct sigaction* previous) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    ::sigaction(sig, &action, previous);
}

// Entered with SA_RESETHAND and SA_NODEFER: the disposition is already the default, so raising
// the signal again takes its default action at once.
void on_ending_signal(int sig) {
    terminal_restorer::restore();
    ::raise(sig);
}

void on_stop(int sig) {
    terminal_restorer::restore();
    // Stops here until SIGCONT, unless the process group is orphaned: the kernel then discards
    // the stop, and the program must not go on with the terminal given back either.
    ::raise(sig);
    install(sig, &on_stop, SA_RESETHAND | SA_NODEFER | SA_RESTART, nullptr);
    pass_on('C');
}

void on_resize(int) {
    pass_on('W');
}
void on_continue(int) {
    pass_on('C');
}

void (*handler_for(int sig))(int) {
    switch (sig) {
        case SIGTSTP:
            return &on_stop;
        case SIGWINCH:
            return &on_resize;
        case SIGCONT:
            return &on_continue;
        default:
            return &on_ending_signal;
    }
}

}  // namespace

SignalHandlers::SignalHandlers() {
    if (::pipe(pipe_.data()) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    for (const int fd : pipe_) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, O_NONBLOCK);
    }
    wake_write_fd.store(pipe_[1]);
    for (std::size_t i = 0; i < kHandled.size(); ++i) {
        const int sig = kHandled[i];
        const bool passes_on = sig == SIGWINCH || sig == SIGCONT;
        const int flags = passes_on ? SA_RESTART : SA_RESETHAND | SA_NODEFER | SA_RESTART;
        install(sig, handler_for(sig), flags, &previous_[i]);
    }
}

SignalHandlers::~SignalHandlers() {
    for (std::size_t i = 0; i < kHandled.size(); ++i)
        ::sigaction(kHandled[i], &previous_[i], nullptr);
    wake_write_fd.store(-1);
    for (const int fd : pipe_)
        ::close(fd);
}

SignalHandlers::Arrived SignalHandlers::take() {
    Arrived arrived;
    char buffer[64];
    for (;;) {
        const ssize_t n = ::read(pipe_[0], buffer, sizeof buffer);
        if (n <= 0) break;
        for (ssize_t i = 0; i < n; ++i) {
            arrived.resized |= buffer[i] == 'W';
            arrived.continued |= buffer[i] == 'C';
        }
    }
    return arrived;
}

}  // namespace pickwell::console::terminal
