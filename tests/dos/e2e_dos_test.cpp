// DOS-era programs built with the drop-in headers, in an 80x25 pseudo-terminal, read back
// through a terminal emulator: what a person at the terminal sees.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/pty_session.h"
#include "tests/support/terminal_checks.h"

namespace {

using testing_support::milliseconds;
using testing_support::PtySession;
using testing_support::VtScreen;

constexpr milliseconds kPatience{5000};

std::string row_text(const VtScreen& screen, int row, int from, int length) {
    return screen.row_utf8(row).substr(static_cast<std::size_t>(from - 1),
                                       static_cast<std::size_t>(length));
}

TEST(DosProgramsInATerminal, TypistShowsTheKeysAndKeepsItsClockRunningWhileItWaits) {
    PtySession session({DOS_TYPIST_BINARY});
    ASSERT_TRUE(session.wait_for_text("TYPIST", kPatience)) << session.screen().text();
    session.send("The q");
    ASSERT_TRUE(session.wait_until(
        [](const VtScreen& s) { return row_text(s, 12, 5, 5) == "The q"; }, kPatience))
        << session.screen().text();
    // The clock is redrawn while the program waits for the next key: its seconds change.
    const std::string first = row_text(session.screen(), 1, 71, 8);
    EXPECT_TRUE(session.wait_until(
        [&](const VtScreen& s) { return row_text(s, 1, 71, 8) != first; }, milliseconds{3000}))
        << "the clock stood at " << first;
    EXPECT_EQ(first[2], ':');
    session.send("\x1b");
    ASSERT_TRUE(session.wait_for_text("5 of 44 characters typed, 0 wrong.", kPatience))
        << session.screen().text();
    session.send("x");
    testing_support::expect_restored_terminal(session, kPatience);
}

TEST(DosProgramsInATerminal, BounceMovesItsBallThroughVideoMemoryAtEachDelay) {
    PtySession session({DOS_BOUNCE_BINARY});
    const auto ball_at = [](const VtScreen& s) {
        for (int row = 5; row <= 21; ++row) {
            const std::u32string text = s.row(row);
            const auto col = text.find(U'O');
            if (col != std::u32string::npos) return row * 100 + static_cast<int>(col);
        }
        return -1;
    };
    ASSERT_TRUE(session.wait_until([&](const VtScreen& s) { return ball_at(s) >= 0; }, kPatience))
        << session.screen().text();
    const int first = ball_at(session.screen());
    EXPECT_TRUE(session.wait_until(
        [&](const VtScreen& s) { return ball_at(s) >= 0 && ball_at(s) != first; }, kPatience));
    EXPECT_EQ(session.screen().row(4).substr(10, 3), U"═══");
    session.send(" ");
    ASSERT_TRUE(session.wait_exit(kPatience).has_value());
}

TEST(DosProgramsInATerminal, BiosdemoEndsThroughDosWithItsExitCode) {
    PtySession session({DOS_BIOSDEMO_BINARY});
    ASSERT_TRUE(session.wait_for_text("Keys are read through INT 16h; Esc ends.", kPatience))
        << session.screen().text();
    session.send("a");
    ASSERT_TRUE(session.wait_for_text("scan 1E char 61", kPatience)) << session.screen().text();
    session.send("\x1b");
    testing_support::expect_restored_terminal(session, kPatience);
}

TEST(DosProgramsInATerminal, ReportsPrintfTableIsOnTheTerminalAfterItEnds) {
    PtySession session({DOS_REPORT_BINARY});
    ASSERT_EQ(session.wait_exit(kPatience), 0);
    EXPECT_TRUE(session.screen().contains("SAVINGS PLAN")) << session.screen().text();
    EXPECT_TRUE(
        session.screen().contains("  10      13271.97      14343.25      15528.23      17793.03"))
        << session.screen().text();
}

TEST(DosProgramsInATerminal, GoodbyesMessageStaysOnTheTerminalAfterItEnds) {
    PtySession session({DOS_GOODBYE_BINARY});
    ASSERT_TRUE(session.wait_for_text("GOODBYE - the demo", kPatience)) << session.screen().text();
    session.send("q");
    testing_support::expect_restored_terminal(session, kPatience);
    EXPECT_TRUE(session.screen().contains("Thank you for trying GOODBYE."))
        << session.screen().text();
    EXPECT_TRUE(session.screen().contains("Have a nice day!")) << session.screen().text();
}

}  // namespace
