// DOS-era programs built with the drop-in headers, in an 80x25 pseudo-terminal, read back
// through a terminal emulator: what a person at the terminal sees. The stream program shows
// standard output at the cursor, lines of standard input through the console with Ctrl-Z as their
// end of file, a first input through scanf, and a delay loop that Ctrl-C ends, Ctrl-Z suspends
// and a resize reaches.
#include <gtest/gtest.h>

#include <signal.h>

#include <string>

#include "tests/support/file_text.h"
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

TEST(StandardStreamsInATerminal, OutputLandsWhereTheCursorWas) {
    PtySession session({DOS_STREAM_PROGRAM_BINARY, "place"});
    ASSERT_TRUE(session.wait_for_text("done", kPatience)) << session.screen().text();
    struct Placed {
        int col, row;
        std::string text;
    };
    for (const Placed& placed :
         {Placed{3, 5, "A-printf"}, Placed{3, 10, "B-flushed"}, Placed{3, 15, "C-puts"},
          Placed{3, 20, "D-cout7"}, Placed{42, 5, "in window"}, Placed{41, 6, "cerr+stderr"},
          Placed{41, 8, "KLMNO"}, Placed{41, 9, "clog"}}) {
        EXPECT_EQ(row_text(session.screen(), placed.row, placed.col,
                           static_cast<int>(placed.text.size())),
                  placed.text)
            << session.screen().text();
    }
    session.send("x");
    EXPECT_EQ(session.wait_exit(kPatience), 0);
}

TEST(StandardStreamsInATerminal, LinesAreReadWithEchoAndCtrlZEndsTheInput) {
    PtySession session({DOS_STREAM_PROGRAM_BINARY, "read"});
    ASSERT_TRUE(session.wait_for_text("Number:", kPatience)) << session.screen().text();
    session.send("4x\x7f");
    session.send("2\r");
    ASSERT_TRUE(session.wait_for_text("scanf 1 42", kPatience)) << session.screen().text();
    session.send("Ann\rq\rhello\rab\rc\x1a\r");
    ASSERT_TRUE(session.wait_for_text("4 before the end", kPatience)) << session.screen().text();
    EXPECT_TRUE(session.screen().contains("fgets [Ann]")) << session.screen().text();
    EXPECT_TRUE(session.screen().contains("cin [hello]")) << session.screen().text();
    EXPECT_TRUE(session.screen().contains("c^Z")) << session.screen().text();
    EXPECT_FALSE(session.stopped());
    session.send("x");
    EXPECT_EQ(session.wait_exit(kPatience), 0);
}

TEST(StandardStreamsInATerminal, AFirstInputThroughScanfHasTheConsole) {
    PtySession session({DOS_STREAM_PROGRAM_BINARY, "scan-first"});
    // The console has the keyboard once the terminal echoes nothing itself.
    ASSERT_TRUE(session.wait_until(
        [&](const VtScreen&) { return (session.termios().c_lflag & ECHO) == 0; }, kPatience));
    session.send("7\r");
    EXPECT_EQ(session.wait_exit(kPatience), 0);
    EXPECT_TRUE(session.screen().contains("got 7")) << session.screen().text();
}

TEST(StandardStreamsInATerminal, CtrlCEndsAReadAndADelay) {
    for (const char* scene : {"read", "delay"}) {
        SCOPED_TRACE(scene);
        PtySession session({DOS_STREAM_PROGRAM_BINARY, scene});
        ASSERT_TRUE(session.wait_until(
            [](const VtScreen& s) { return s.contains("Number:") || s.contains("count 3"); },
            kPatience))
            << session.screen().text();
        session.send("\x03");
        EXPECT_EQ(session.wait_exit(kPatience), 130);
        EXPECT_FALSE(session.screen().modes().alt_screen);
        EXPECT_EQ(testing_support::termios_difference(session.initial_termios(), session.termios()),
                  "");
    }
}

TEST(StandardStreamsInATerminal, ADelayLoopIsSuspendedByCtrlZAndSeesTheTerminalShrink) {
    PtySession session({DOS_STREAM_PROGRAM_BINARY, "delay"});
    ASSERT_TRUE(session.wait_for_text("count 3", kPatience)) << session.screen().text();
    session.send("\x1a");
    ASSERT_TRUE(session.wait_stopped(kPatience));
    session.kill(SIGCONT);
    ASSERT_TRUE(session.wait_for_text("count", kPatience)) << session.screen().text();
    session.resize(40, 24);  // below the floor of a view
    ASSERT_TRUE(session.wait_for_text("Enlarge to 60x16", kPatience)) << session.screen().text();
    session.resize(80, 25);
    ASSERT_TRUE(session.wait_for_text("count", kPatience)) << session.screen().text();
    session.send("\x03");
    EXPECT_EQ(session.wait_exit(kPatience), 130);
}

TEST(StandardStreamsInATerminal, RedirectedOutputGoesToItsFileAndTheConsoleStaysClear) {
    const std::string path = testing::TempDir() + "dos_stream_program_place.txt";
    PtySession session(
        {"/bin/sh", "-c", std::string(DOS_STREAM_PROGRAM_BINARY) + " place > " + path});
    ASSERT_TRUE(session.wait_for_text("done", kPatience)) << session.screen().text();
    EXPECT_FALSE(session.screen().contains("A-printf")) << session.screen().text();
    // Standard error is still the terminal.
    EXPECT_EQ(row_text(session.screen(), 6, 41, 11), "cerr+stderr") << session.screen().text();
    session.send("x");
    ASSERT_EQ(session.wait_exit(kPatience), 0);
    EXPECT_EQ(testing_support::file_text(path),
              "A-printfB-flushedC-puts\nD-cout7in window0123456789abcdefghijKLMNO\n");
}

TEST(DosProgramsInATerminal, QuizReadsItsAnswersWithScanfBesideItsBox) {
    PtySession session({DOS_QUIZ_BINARY});
    ASSERT_TRUE(session.wait_for_text("1.  7 +  8 =", kPatience)) << session.screen().text();
    EXPECT_EQ(session.screen().row(3).substr(9, 3), U"╔══") << session.screen().text();
    session.send("15\r27\r17\r42\r13\r");
    ASSERT_TRUE(session.wait_for_text("4 of 5 right. Press a key.", kPatience))
        << session.screen().text();
    EXPECT_EQ(session.screen().row(7).substr(39, 15), U"wrong, it is 18")
        << session.screen().text();
    session.send("x");
    testing_support::expect_restored_terminal(session, kPatience);
}

std::string downs(int n) {
    std::string keys;
    for (int i = 0; i < n; ++i)
        keys += "\x1b[B";
    return keys;
}

// LEDGER switches to 80x50. An 80x50 terminal shows all of it; an 80x25 one the part that holds
// the cursor, which follows it down.
TEST(DosProgramsInATerminal, LedgerIn80x50IsWholeOnAnEightyByFiftyTerminal) {
    PtySession session({DOS_LEDGER_BINARY}, testing_support::terminal_of(80, 50));
    ASSERT_TRUE(session.wait_for_text("LEDGER on a screen of 80 columns and 50 rows", kPatience))
        << session.screen().text();
    ASSERT_TRUE(session.wait_for_text("Esc: end", kPatience)) << session.screen().text();
    EXPECT_EQ(row_text(session.screen(), 49, 1, 14), "  48  entry 48");
    EXPECT_EQ(row_text(session.screen(), 50, 1, 14), " Up/Down: line");
    session.send(downs(47));
    session.send("z");
    ASSERT_TRUE(session.wait_until([](const VtScreen& s) { return row_text(s, 49, 40, 1) == "z"; },
                                   kPatience))
        << session.screen().text();
    EXPECT_EQ(session.screen().cursor().row, 49);
    session.send("\x1b");
    ASSERT_TRUE(session.wait_for_text("1 of 48 lines marked.", kPatience))
        << session.screen().text();
    testing_support::expect_restored_terminal(session, kPatience);
}

TEST(DosProgramsInATerminal, LedgerIn80x50FollowsTheCursorOnAnEightyByTwentyFiveTerminal) {
    PtySession session({DOS_LEDGER_BINARY});
    ASSERT_TRUE(session.wait_for_text("LEDGER on a screen of 80 columns and 50 rows", kPatience))
        << session.screen().text();
    EXPECT_EQ(row_text(session.screen(), 25, 1, 14), "  24  entry 24");
    EXPECT_FALSE(session.screen().contains("Esc: end"));
    session.send(downs(30));
    // The cursor on the screen's row 32 is on the terminal's last row: rows 8 to 32 in view.
    ASSERT_TRUE(session.wait_until(
        [](const VtScreen& s) { return row_text(s, 25, 1, 14) == "  31  entry 31"; }, kPatience))
        << session.screen().text();
    EXPECT_EQ(row_text(session.screen(), 1, 1, 14), "   7  entry 7 ");
    EXPECT_EQ(session.screen().cursor().row, 25);
    EXPECT_EQ(session.screen().cursor().col, 40);
    session.send("q");
    ASSERT_TRUE(session.wait_until([](const VtScreen& s) { return row_text(s, 24, 40, 1) == "q"; },
                                   kPatience))
        << session.screen().text();
    // Down to the last line (the screen's row 49), which comes to the terminal's last row; the
    // key line below it stays out of view.
    session.send(downs(30));
    ASSERT_TRUE(session.wait_until(
        [](const VtScreen& s) { return row_text(s, 25, 1, 14) == "  48  entry 48"; }, kPatience))
        << session.screen().text();
    EXPECT_EQ(row_text(session.screen(), 8, 40, 1), "q");  // the screen's row 32
    EXPECT_FALSE(session.screen().contains("Esc: end"));
    session.send("\x1b");
    ASSERT_TRUE(session.wait_for_text("1 of 48 lines marked.", kPatience))
        << session.screen().text();
    testing_support::expect_restored_terminal(session, kPatience);
}

TEST(DosProgramsInATerminal, RegsTalksToTheBiosAndDosThroughThePseudoRegisters) {
    PtySession session({DOS_REGS_BINARY});
    ASSERT_TRUE(session.wait_for_text("Press a key:", kPatience)) << session.screen().text();
    EXPECT_TRUE(session.screen().contains("DOS 6.22 on drive C:")) << session.screen().text();
    EXPECT_TRUE(session.screen().contains("INT 21h 4Ah fails with carry set."));
    session.send("a");
    ASSERT_TRUE(session.wait_for_text("scan 1E char 61", kPatience)) << session.screen().text();
    session.send("x");
    testing_support::expect_restored_terminal(session, kPatience);
}

TEST(DosProgramsInATerminal, ExtrasUsesTheRuntimeBeyondTheConsole) {
    PtySession session({DOS_EXTRAS_BINARY});
    ASSERT_TRUE(session.wait_for_text("Press a key to end.", kPatience)) << session.screen().text();
    EXPECT_TRUE(session.screen().contains("1994 is 11111001010 in binary, 7ca in hex"));
    EXPECT_TRUE(session.screen().contains("farmalloc(100000): ok, memory left: plenty"));
    EXPECT_TRUE(session.screen().contains(" files here")) << session.screen().text();
    session.send("x");
    testing_support::expect_restored_terminal(session, kPatience);
}

TEST(DosProgramsInATerminal, OldcppsStreamsWriteOnTheConsole) {
    PtySession session({DOS_OLDCPP_BINARY});
    ASSERT_EQ(session.wait_exit(kPatience), 0);
    EXPECT_TRUE(session.screen().contains("   5    25     125")) << session.screen().text();
    EXPECT_TRUE(session.screen().contains("read back 42")) << session.screen().text();
}

#ifndef PICKWELL_NO_VIDEO_WINDOWS
TEST(DosProgramsInATerminal, VidlitDrawsThroughALiteralFarPointer) {
    PtySession session({DOS_VIDLIT_BINARY});
    ASSERT_TRUE(session.wait_for_text("VIDLIT - B800:0000", kPatience)) << session.screen().text();
    EXPECT_EQ(session.screen().row(6).substr(10, 3), U"╔══");
    EXPECT_EQ(session.screen().row(12).substr(32, 3), U"███");
    session.send(" ");
    testing_support::expect_restored_terminal(session, kPatience);
}
#endif

}  // namespace
