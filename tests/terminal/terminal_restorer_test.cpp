#include "hosts/terminal/terminal_restorer.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/terminal/pseudo_terminal.h"

namespace pickwell::console::terminal {
namespace {

using terminal_restorer::Drain;

TEST(TerminalRestorer, GivesBackOnceInTheExitOrder) {
    PseudoTerminal pty;
    pty.make_raw();
    arm_set_up(pty, "old-leave", "old-modes");
    EXPECT_TRUE(terminal_restorer::armed());
    terminal_restorer::update("\x1b[<u\x1b[?1049l", "\x1b[?1000l\x1b[0m");
    pty.type("\x1b[?62c");  // a late reply that must not reach the shell
    ASSERT_TRUE(pty.input_pending());

    const std::vector<std::string> main_screen{"last ", "screen"};
    terminal_restorer::restore(Drain::none, main_screen);
    EXPECT_FALSE(terminal_restorer::armed());
    // CAN first, for a sequence a frame may have left open; then leave the alternate screen,
    // write the main screen, switch the modes off.
    EXPECT_EQ(pty.sent(), "\x18\x1b[<u\x1b[?1049llast screen\x1b[?1000l\x1b[0m");
    EXPECT_TRUE(pty.restored());
    EXPECT_FALSE(pty.input_pending());

    pty.make_raw();
    terminal_restorer::restore(Drain::none);
    EXPECT_EQ(pty.sent(), "");
    EXPECT_FALSE(pty.restored());
}

TEST(TerminalRestorer, UndoesOnlyWhatTheSetUpBegan) {
    PseudoTerminal pty;
    terminal_restorer::arm(pty.slave(), pty.original(), "\x1b[?1049l", "\x1b[0m");
    pty.make_raw();
    // No modes to switch off yet, and no answer to wait for.
    terminal_restorer::restore(Drain::await_answer);
    EXPECT_EQ(pty.sent(), "");
    EXPECT_TRUE(pty.restored());
}

TEST(TerminalRestorer, RefusesRestoreStringsItCannotKeepWhole) {
    PseudoTerminal pty;
    const std::string too_long(terminal_restorer::kMaxRestoreBytes + 1, 'x');
    EXPECT_THROW(terminal_restorer::arm(pty.slave(), pty.original(), too_long, ""),
                 std::length_error);
    EXPECT_THROW(terminal_restorer::arm(pty.slave(), pty.original(), "", too_long),
                 std::length_error);
    const std::string longest(terminal_restorer::kMaxRestoreBytes, 'y');
    arm_set_up(pty, "", "");
    EXPECT_THROW(terminal_restorer::update(longest, too_long), std::length_error);
    terminal_restorer::update("", longest);
    terminal_restorer::restore(Drain::none);
    EXPECT_EQ(pty.sent(), "\x18" + longest);
}

// A terminal far away: it answers the Device Attributes query once `delay` has passed, and what
// it sent before the answer (a button's release, say) arrives just before it.
class DistantTerminal {
  public:
    DistantTerminal(const PseudoTerminal& pty, std::string before, std::string answers,
                    std::chrono::milliseconds delay)
        : thread_([&pty, before, answers, delay] {
              std::string seen;
              while (seen.find("\x1b[c") == std::string::npos)
                  seen += pty.sent();
              std::this_thread::sleep_for(delay);
              pty.type(before + answers);
          }) {}
    ~DistantTerminal() { thread_.join(); }

  private:
    std::thread thread_;
};

struct DrainCase {
    const char* name;
    int outstanding;
    std::string answers;
};

class Drains : public testing::TestWithParam<DrainCase> {};

TEST_P(Drains, DropsAllTheTerminalSentUntilItsLastAnswer) {
    PseudoTerminal pty;
    pty.make_raw();
    arm_set_up(pty, "\x1b[?1049l", "\x1b[?1000l");
    terminal_restorer::set_answers_outstanding(GetParam().outstanding);
    {
        const DistantTerminal terminal(pty, "\x1b[<0;35;14m", GetParam().answers,
                                       std::chrono::milliseconds(100));
        terminal_restorer::restore(Drain::await_answer);
    }
    terminal_restorer::set_answers_outstanding(0);
    EXPECT_TRUE(pty.restored());
    EXPECT_FALSE(pty.input_pending()) << "the release reached the shell";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, Drains,
    testing::Values(DrainCase{"OwnQuery", 0, "\x1b[?62;22c"},
                    // The start-up query's answer comes first, then the one to the exit's.
                    DrainCase{"StartUpAnswerStillOnItsWay", 1, "\x1b[?64c\x1b[?64;1c"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TerminalRestorer, GivesUpOnATerminalThatNeverAnswers) {
    PseudoTerminal pty;
    pty.make_raw();
    arm_set_up(pty, "", "");
    terminal_restorer::restore(Drain::await_answer);
    EXPECT_TRUE(pty.restored());
}

TEST(TerminalRestorer, AbandonsTheBytesToAStalledTerminalButStillRestoresTermios) {
    PseudoTerminal pty;
    pty.make_raw();
    pty.stall();
    arm_set_up(pty, "\x1b[?1049l", "");
    terminal_restorer::restore(Drain::await_answer);
    EXPECT_TRUE(pty.restored());
}

TEST(TerminalRestorer, WritesOnlyWhileArmed) {
    PseudoTerminal pty;
    arm_set_up(pty, "", "");
    EXPECT_TRUE(terminal_restorer::write_while_armed("frame"));
    EXPECT_EQ(pty.sent(), "frame");
    terminal_restorer::restore(Drain::none);
    pty.sent();
    EXPECT_FALSE(terminal_restorer::write_while_armed("late frame"));
    EXPECT_EQ(pty.sent(), "");
}

// What the handler of the next test saw: whether it was told to defer, and the times it gave
// the terminal back.
std::atomic<int> deferred{0};
std::atomic<int> given_back{0};

void give_back_unless_writing(int sig) {
    if (terminal_restorer::defer_during_write(sig)) {
        ++deferred;
        return;
    }
    terminal_restorer::restore(Drain::none);
    ++given_back;
}

// SIGUSR1 handled by give_back_unless_writing while it lives, the counts from 0.
class GiveBackOnSigusr1 {
  public:
    GiveBackOnSigusr1() {
        struct sigaction action {};
        action.sa_handler = &give_back_unless_writing;
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGUSR1, &action, &before_);
        deferred = 0;
        given_back = 0;
    }
    ~GiveBackOnSigusr1() { ::sigaction(SIGUSR1, &before_, nullptr); }
    GiveBackOnSigusr1(const GiveBackOnSigusr1&) = delete;
    GiveBackOnSigusr1& operator=(const GiveBackOnSigusr1&) = delete;

  private:
    struct sigaction before_ {};
};

// A signal comes while the frame's write waits for a terminal that does not read: the handler
// defers, and the signal comes again once the write has returned; the give-back then ends the
// frame. Whether the kernel took the whole frame in that last write depends on how fast the
// terminal read, so only what follows the write is checked.
TEST(TerminalRestorer, TakesASignalDuringAFramesWriteOnceTheWriteReturned) {
    PseudoTerminal pty;
    pty.make_raw();
    pty.stall();
    ::fcntl(pty.slave(), F_SETFL, ::fcntl(pty.slave(), F_GETFL) & ~O_NONBLOCK);
    arm_set_up(pty, "\x1b[?1049l", "");
    const GiveBackOnSigusr1 handler;
    const pthread_t writer = ::pthread_self();
    std::thread terminal([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ::pthread_kill(writer, SIGUSR1);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        pty.sent();  // the terminal reads again, until nothing more comes
    });
    terminal_restorer::write_while_armed(std::string(100'000, 'f'));
    terminal.join();
    EXPECT_EQ(deferred.load(), 1);
    EXPECT_EQ(given_back.load(), 1);
    EXPECT_FALSE(terminal_restorer::armed());
    EXPECT_TRUE(pty.restored());
}

// The host takes in what it read from the terminal: a signal meanwhile comes again once that
// has ended, and a frame written inside does not end it early.
TEST(TerminalRestorer, TakesASignalDuringTheTakingInOfInputOnceThatEnded) {
    PseudoTerminal pty;
    pty.make_raw();
    arm_set_up(pty, "\x1b[?1049l", "");
    const GiveBackOnSigusr1 handler;
    {
        const terminal_restorer::DeferredGiveBack taking_in;
        ::raise(SIGUSR1);
        EXPECT_EQ(deferred.load(), 1);
        EXPECT_TRUE(terminal_restorer::write_while_armed("frame"));
        EXPECT_EQ(given_back.load(), 0);
        EXPECT_TRUE(terminal_restorer::armed());
    }
    EXPECT_EQ(given_back.load(), 1);
    EXPECT_FALSE(terminal_restorer::armed());
    EXPECT_TRUE(pty.restored());
}

}  // namespace
}  // namespace pickwell::console::terminal
