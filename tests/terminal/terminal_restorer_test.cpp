#include "console/host/terminal/terminal_restorer.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "console/host/terminal/signal_handlers.h"

namespace pickwell::console::terminal {
namespace {

// A pseudo-terminal: the slave stands for the user's terminal, the master reads what was sent.
class PseudoTerminal {
  public:
    PseudoTerminal() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) std::abort();
        slave_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY);
        if (slave_ < 0) std::abort();
        ::tcgetattr(slave_, &original_);
    }
    ~PseudoTerminal() {
        ::close(slave_);
        ::close(master_);
    }
    int slave() const { return slave_; }
    const termios& original() const { return original_; }

    void make_raw() const {
        termios raw = original_;
        raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | ISIG);
        ::tcsetattr(slave_, TCSANOW, &raw);
    }
    bool restored() const {
        termios now{};
        ::tcgetattr(slave_, &now);
        return now.c_lflag == original_.c_lflag && now.c_iflag == original_.c_iflag;
    }
    // Everything sent so far.
    std::string sent() const {
        std::string out;
        pollfd fd{master_, POLLIN, 0};
        char buffer[256];
        while (::poll(&fd, 1, 100) > 0) {
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n <= 0) break;
            out.append(buffer, static_cast<std::size_t>(n));
        }
        return out;
    }
    void type(std::string_view bytes) const {
        [[maybe_unused]] const ssize_t n = ::write(master_, bytes.data(), bytes.size());
    }
    bool input_pending() const {
        pollfd fd{slave_, POLLIN, 0};
        return ::poll(&fd, 1, 50) > 0;
    }

  private:
    int master_ = -1;
    int slave_ = -1;
    termios original_{};
};

TEST(TerminalRestorer, RestoresOnceWithTheLatestBytes) {
    PseudoTerminal pty;
    pty.make_raw();
    terminal_restorer::arm(pty.slave(), pty.original(), "first");
    EXPECT_TRUE(terminal_restorer::armed());
    terminal_restorer::set_restore_bytes("\x1b[<u\x1b[?1049l");
    pty.type("\x1b[?62c");  // a late reply that must not reach the shell
    ASSERT_TRUE(pty.input_pending());

    terminal_restorer::restore();
    EXPECT_FALSE(terminal_restorer::armed());
    EXPECT_EQ(pty.sent(), "\x1b[<u\x1b[?1049l");
    EXPECT_TRUE(pty.restored());
    EXPECT_FALSE(pty.input_pending());

    pty.make_raw();
    terminal_restorer::restore();
    EXPECT_EQ(pty.sent(), "");
    EXPECT_FALSE(pty.restored());
}

TEST(TerminalRestorer, KeepsNoMoreThanItsBuffer) {
    PseudoTerminal pty;
    terminal_restorer::arm(pty.slave(), pty.original(), std::string(1000, 'x'));
    terminal_restorer::restore();
    EXPECT_EQ(pty.sent(), std::string(terminal_restorer::kMaxRestoreBytes, 'x'));
}

constexpr std::string_view kRestoreBytes = "\x1b[?1003l\x1b[0m\x1b[?25h\x1b[?1049l";

// Runs `body` in a child whose terminal is set up (raw mode, restore bytes armed) with the
// signal handlers installed, and returns the child's wait status.
template <typename Body>
int run_set_up(const PseudoTerminal& pty, Body body, int wait_flags = 0) {
    const pid_t child = ::fork();
    if (child == 0) {
        SignalHandlers handlers;
        pty.make_raw();
        terminal_restorer::arm(pty.slave(), pty.original(), kRestoreBytes);
        ::_exit(body(handlers));
    }
    int status = 0;
    ::waitpid(child, &status, wait_flags);
    return status;
}

class EndingSignal : public testing::TestWithParam<int> {};

TEST_P(EndingSignal, RestoresThenTakesTheDefaultAction) {
    PseudoTerminal pty;
    const int sig = GetParam();
    const int status = run_set_up(pty, [sig](SignalHandlers&) {
        ::raise(sig);
        return 0;
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), sig);
    EXPECT_EQ(pty.sent(), kRestoreBytes);
    EXPECT_TRUE(pty.restored());
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignal,
                         testing::Values(SIGTERM, SIGHUP, SIGQUIT, SIGINT, SIGSEGV, SIGBUS, SIGFPE,
                                         SIGILL, SIGABRT));

TEST(EndingSignal, RealCrashRestores) {
    PseudoTerminal pty;
    const int status = run_set_up(pty, [](SignalHandlers&) {
        // A page that may not be read: a fault that no sanitizer intercepts first.
        void* page = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        return *static_cast<volatile int*>(page);
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(pty.sent(), kRestoreBytes);
    EXPECT_TRUE(pty.restored());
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
        terminal_restorer::arm(pty.slave(), pty.original(), kRestoreBytes);
        ::raise(SIGTSTP);
        const bool continued = handlers.take().continued;
        // The handler is in place again for a second stop.
        terminal_restorer::arm(pty.slave(), pty.original(), "again");
        ::raise(SIGTSTP);
        ::_exit(continued && handlers.take().continued ? 0 : 1);
    }
    for (const std::string_view expected : {kRestoreBytes, std::string_view("again")}) {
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
    const int status = run_set_up(pty, [](SignalHandlers& handlers) {
        ::setsid();
        ::raise(SIGTSTP);
        return handlers.take().continued && !terminal_restorer::armed() ? 0 : 1;
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(pty.sent(), kRestoreBytes);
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
