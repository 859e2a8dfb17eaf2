// A program that is not on the DOS settings reads standard input on the terminal host: the
// line comes through the console, echoed on the emulated screen, never from a raw-mode read.
#include <gtest/gtest.h>

#include "tests/support/pty_session.h"
#include "tests/support/terminal_checks.h"

namespace {

using testing_support::milliseconds;
using testing_support::PtySession;

constexpr milliseconds kPatience{5000};

TEST(LineInputOnTheTerminal, FgetsReadsAnEchoedLineThroughTheConsole) {
    PtySession session({TERMINAL_LINE_PROGRAM_BINARY});
    ASSERT_TRUE(session.wait_for_text("Your line:", kPatience)) << session.screen().text();
    session.send(
        "pwd\x7f\x7f"
        "en\r");
    ASSERT_TRUE(session.wait_for_text("read [pen]", kPatience)) << session.screen().text();
    EXPECT_TRUE(session.screen().contains("Your line: pen")) << session.screen().text();
    session.send("x");
    testing_support::expect_restored_terminal(session, kPatience);
}

TEST(LineInputOnTheTerminal, CtrlCEndsTheProgramWhileItReadsALine) {
    PtySession session({TERMINAL_LINE_PROGRAM_BINARY});
    ASSERT_TRUE(session.wait_for_text("Your line:", kPatience)) << session.screen().text();
    session.send("ab\x03");
    EXPECT_EQ(session.wait_exit(kPatience), 130);
    EXPECT_FALSE(session.screen().modes().alt_screen);
    EXPECT_EQ(testing_support::termios_difference(session.initial_termios(), session.termios()),
              "");
}

}  // namespace
