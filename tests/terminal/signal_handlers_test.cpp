#include "hosts/terminal/signal_handlers.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "hosts/terminal/terminal_restorer.h"
#include "tests/terminal/pseudo_terminal.h"

namespace pickwell::console::terminal {
namespace {

constexpr std::string_view kLeave = "\x1b[?1049l";
constexpr std::string_view kModesOff = "\x1b[?1003l\x1b[0m\x1b[?25h";
const std::string kRestoreBytes = "\x18" + std::string(kLeave) + std::string(kModesOff);

void arm(const PseudoTerminal& pty) {
    arm_set_up(pty, kLeave, kModesOff);
}

// Runs `body` in a child whose terminal is set up (raw mode, restore bytes armed) with the
// signal handlers installed, after `before` prepared it as the program would; returns the
// child's wait status.
template <typename Before, typename Body>
int run_set_up(const PseudoTerminal& pty, Before before, Body body) {
    const pid_t child = ::fork();
    if (child == 0) {
        before();
        SignalHandlers handlers;
        pty.make_raw();
        arm(pty);
        ::_exit(body(handlers));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

std::vector<int> ending_signals() {
    std::vector<int> signals;
    for (int sig = 1; sig < NSIG; ++sig) {
        if (ends_process(sig)) signals.push_back(sig);
    }
    return signals;
}

TEST(EndingSignals, AreEveryOneWhoseDefaultEndsTheProcess) {
    for (const int sig : {SIGUSR1, SIGPIPE, SIGALRM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGSYS,
                          SIGTRAP, SIGIO, SIGPWR, SIGSTKFLT, SIGRTMIN, SIGRTMAX, SIGTERM, SIGSEGV})
        EXPECT_TRUE(ends_process(sig)) << sig;
    for (const int sig : {SIGCHLD, SIGWINCH, SIGURG, SIGCONT, SIGTSTP, SIGTTIN, SIGTTOU})
        EXPECT_FALSE(ends_process(sig)) << sig;
}

class EndingSignal : public testing::TestWithParam<int> {};

TEST_P(EndingSignal, RestoresThenTakesTheDefaultAction) {
    const int sig = GetParam();
    struct sigaction current {};
    ::sigaction(sig, nullptr, &current);
    if (current.sa_handler != SIG_DFL) GTEST_SKIP() << "the sanitizer runtime handles it";
    PseudoTerminal pty;
    const int status = run_set_up(
        pty, [] {},
        [sig](SignalHandlers&) {
            ::kill(::getpid(), sig);
            return 0;
        });
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), sig);
    EXPECT_TRUE(pty.sent().starts_with(kRestoreBytes));
    EXPECT_TRUE(pty.restored());
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignal, testing::ValuesIn(ending_signals()),
                         [](const auto& info) { return "Signal" + std::to_string(info.param); });

TEST(EndingSignal, InheritedAsIgnoredStaysIgnored) {
    PseudoTerminal pty;
    const int status = run_set_up(
        pty, [] { std::signal(SIGUSR1, SIG_IGN); },
        [](SignalHandlers&) {
            ::raise(SIGUSR1);
            return terminal_restorer::armed() ? 0 : 1;
        });
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(pty.sent(), "");
}

// The program's own handler, installed before the host's: it sees the terminal given back.
volatile sig_atomic_t program_handler_saw_restored = 0;
void program_handler(int) {
    program_handler_saw_restored = terminal_restorer::armed() ? 1 : 2;
}

TEST(EndingSignal, RunsTheProgramsHandlerAfterRestoringAndGoesOn) {
    PseudoTerminal pty;
    const int status = run_set_up(
        pty, [] { std::signal(SIGUSR2, program_handler); },
        [](SignalHandlers& handlers) {
            ::raise(SIGUSR2);
            // The handler returned: the host is told to take the terminal back.
            return program_handler_saw_restored == 2 && handlers.take().continued ? 0 : 1;
        });
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(pty.sent(), kRestoreBytes);
    EXPECT_TRUE(pty.restored());
}

TEST(EndingSignal, AndThePreviousHandlersAreBackAfterwards) {
    std::signal(SIGUSR2, program_handler);
    {
        const SignalHandlers handlers;
        struct sigaction during {};
        ::sigaction(SIGUSR2, nullptr, &during);
        EXPECT_NE(during.sa_handler, program_handler);
    }
    struct sigaction after {};
    ::sigaction(SIGUSR2, nullptr, &after);
    EXPECT_EQ(after.sa_handler, program_handler);
    std::signal(SIGUSR2, SIG_DFL);
}

TEST(StopSignal, RestoresBeforeStoppingAndReportsTheContinue) {
    PseudoTerminal pty;
    const pid_t child = ::fork();
    if (child == 0) {
        // A group of its own, whose parent is outside it: stop signals to an orphaned group
        // would be discarded.
        ::setpgid(0, 0);
        SignalHandlers handlers;
        pty.make_raw();
        arm(pty);
        ::raise(SIGTSTP);
        const bool continued = handlers.take().continued;
        // The handler is in place again for a second stop.
        arm_set_up(pty, "again", "");
        ::raise(SIGTSTP);
        ::_exit(continued && handlers.take().continued ? 0 : 1);
    }
    // The stop awaits the terminal's answer to its query: this test answers nothing, so the
    // restore gives up after its bound.
    for (const std::string& expected : {kRestoreBytes + "\x1b[c", std::string("\x18"
                                                                              "again\x1b[c")}) {
        int status = 0;
        ::waitpid(child, &status, WUNTRACED);
        ASSERT_TRUE(WIFSTOPPED(status));
        EXPECT_EQ(pty.sent(), expected);
        EXPECT_TRUE(pty.restored());
        ::kill(child, SIGCONT);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// In a session of its own the process group is orphaned: the kernel discards the stop, and the
// program must still hear that it runs on, to set the terminal up again.
TEST(StopSignal, DiscardedStopStillReportsTheContinue) {
    PseudoTerminal pty;
    const int status = run_set_up(
        pty, [] {},
        [](SignalHandlers& handlers) {
            ::setsid();
            ::raise(SIGTSTP);
            return handlers.take().continued && !terminal_restorer::armed() ? 0 : 1;
        });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(pty.sent().starts_with(kRestoreBytes));
}

TEST(SignalHandlers, ResizeWakesThePoller) {
    SignalHandlers handlers;
    EXPECT_FALSE(handlers.take().resized);
    ::raise(SIGWINCH);
    pollfd fd{handlers.wake_fd(), POLLIN, 0};
    ASSERT_EQ(::poll(&fd, 1, 1000), 1);
    const SignalHandlers::Arrived arrived = handlers.take();
    EXPECT_TRUE(arrived.resized);
    EXPECT_FALSE(arrived.continued);
}

}  // namespace
}  // namespace pickwell::console::terminal
