#include "hosts/terminal/signal_handlers.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>

#include <pickwell/host.h>

#include "hosts/terminal/output_capture.h"
#include "hosts/terminal/terminal_restorer.h"

namespace pickwell::console::terminal {
namespace {

using terminal_restorer::Drain;

constexpr std::array kEndingSignals{SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT,
                                    SIGBUS,  SIGFPE,  SIGUSR1,   SIGSEGV, SIGUSR2, SIGPIPE,
                                    SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU, SIGXFSZ, SIGVTALRM,
                                    SIGPROF, SIGIO,   SIGPWR,    SIGSYS};

// What each signal did before the host took it over; read by the handlers.
struct sigaction previous[NSIG];
bool taken[NSIG];

// Room for the handlers when the stack itself overflowed.
alignas(16) char alternate_stack[64 * 1024];

std::atomic<int> wake_write_fd{-1};

void pass_on(char what) {
    const int fd = wake_write_fd.load();
    if (fd < 0) return;
    const int saved_errno = errno;
    [[maybe_unused]] const ssize_t ignored = ::write(fd, &what, 1);
    errno = saved_errno;
}

void set_default(int sig) {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(sig, &action, nullptr);
}

bool raised_by_fault(int sig, const siginfo_t* info) {
    const bool fault = sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE || sig == SIGILL;
    return fault && info != nullptr && info->si_code > 0;  // SI_USER, SI_TKILL... are <= 0
}

bool has_handler(const struct sigaction& action) {
    if ((action.sa_flags & SA_SIGINFO) != 0) return action.sa_sigaction != nullptr;
    return action.sa_handler != SIG_DFL && action.sa_handler != SIG_IGN;
}

// Runs the program's own handler as the kernel would have: with its mask, and reset first when
// it asked for SA_RESETHAND.
void run_previous(int sig, siginfo_t* info, void* context) {
    const struct sigaction before = previous[sig];
    if ((before.sa_flags & SA_RESETHAND) != 0) set_default(sig);
    sigset_t mask = before.sa_mask;
    if ((before.sa_flags & SA_NODEFER) == 0) sigaddset(&mask, sig);
    sigset_t old;
    ::pthread_sigmask(SIG_BLOCK, &mask, &old);
    if ((before.sa_flags & SA_SIGINFO) != 0) {
        before.sa_sigaction(sig, info, context);
    } else {
        before.sa_handler(sig);
    }
    ::pthread_sigmask(SIG_SETMASK, &old, nullptr);
}

void on_ending_signal(int sig, siginfo_t* info, void* context) {
    // A fault is never deferred: the faulting instruction would only run again.
    if (!raised_by_fault(sig, info) && terminal_restorer::defer_during_write(sig)) return;
    const bool orderly = sig == SIGINT || sig == SIGTERM || sig == SIGHUP;
    terminal_restorer::restore(orderly ? Drain::await_answer : Drain::none);
    if (has_handler(previous[sig])) {
        run_previous(sig, info, context);
        pass_on('C');  // it returned: the program goes on, and takes the terminal back
        return;
    }
    // The program ends here: what it wrote before, a crash message above all, is seen.
    output_capture::finish_from_signal();
    set_default(sig);
    // Returning runs the faulting instruction again, which now takes the default action.
    if (raised_by_fault(sig, info)) return;
    sigset_t just_this;
    sigemptyset(&just_this);
    sigaddset(&just_this, sig);
    ::raise(sig);
    ::pthread_sigmask(SIG_UNBLOCK, &just_this, nullptr);  // the signal is delivered here
}

void install(int sig, void (*handler)(int, siginfo_t*, void*), int flags) {
    struct sigaction action {};
    action.sa_sigaction = handler;
    action.sa_flags = SA_SIGINFO | flags;
    sigemptyset(&action.sa_mask);
    ::sigaction(sig, &action, nullptr);
}

void on_stop(int sig, siginfo_t*, void*) {
    if (terminal_restorer::defer_during_write(sig)) return;
    terminal_restorer::restore(Drain::await_answer);
    // Stops here until SIGCONT, unless the process group is orphaned: the kernel then discards
    // the stop, and the program must not go on with the terminal given back either.
    set_default(sig);
    ::raise(sig);
    install(sig, &on_stop, SA_RESTART | SA_NODEFER);
    pass_on('C');
}

void on_resize(int, siginfo_t*, void*) {
    pass_on('W');
}
void on_continue(int, siginfo_t*, void*) {
    pass_on('C');
}

// Takes `sig` over unless it was ignored, keeping what it did before.
void take_over(int sig, void (*handler)(int, siginfo_t*, void*), int flags) {
    struct sigaction before {};
    ::sigaction(sig, nullptr, &before);
    if ((before.sa_flags & SA_SIGINFO) == 0 && before.sa_handler == SIG_IGN) return;
    previous[sig] = before;
    taken[sig] = true;
    install(sig, handler, flags);
}

void provide_alternate_stack() {
    stack_t current{};
    if (::sigaltstack(nullptr, &current) != 0 || (current.ss_flags & SS_DISABLE) == 0) return;
    stack_t ours{};
    ours.ss_sp = alternate_stack;
    ours.ss_size = sizeof alternate_stack;
    ::sigaltstack(&ours, nullptr);
}

}  // namespace

bool ends_process(int sig) {
    for (const int ending : kEndingSignals) {
        if (ending == sig) return true;
    }
    // The PC's timer signal is the PC's own.
    return sig >= SIGRTMIN && sig <= SIGRTMAX && sig != timer_signal();
}

SignalHandlers::SignalHandlers() {
    if (::pipe(pipe_.data()) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    for (const int fd : pipe_) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, O_NONBLOCK);
    }
    wake_write_fd.store(pipe_[1]);
    provide_alternate_stack();
    for (int sig = 1; sig < NSIG; ++sig) {
        if (ends_process(sig)) take_over(sig, &on_ending_signal, SA_RESTART | SA_ONSTACK);
    }
    take_over(SIGTSTP, &on_stop, SA_RESTART | SA_NODEFER);
    take_over(SIGWINCH, &on_resize, SA_RESTART);
    take_over(SIGCONT, &on_continue, SA_RESTART);
}

SignalHandlers::~SignalHandlers() {
    for (int sig = 1; sig < NSIG; ++sig) {
        if (!taken[sig]) continue;
        ::sigaction(sig, &previous[sig], nullptr);
        taken[sig] = false;
    }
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
