// Checks and gestures shared by the tests that run a real program in a pseudo-terminal.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/pty_session.h"

namespace testing_support {

// A terminal of `cols` columns and `rows` rows, otherwise as PtyOptions has it.
inline PtyOptions terminal_of(int cols, int rows) {
    PtyOptions options;
    options.cols = cols;
    options.rows = rows;
    return options;
}

// A left press and release at a 1-based cell, as SGR mouse reports.
inline void click(PtySession& session, int col, int row) {
    const std::string at = std::to_string(col) + ";" + std::to_string(row);
    session.send("\x1b[<0;" + at + "M\x1b[<0;" + at + "m");
}

// The program ends with status 0, and every mode it switched on is off again.
inline void expect_restored_terminal(PtySession& session, milliseconds patience) {
    EXPECT_EQ(session.wait_exit(patience), 0);
    const VtModes& modes = session.screen().modes();
    EXPECT_FALSE(modes.alt_screen) << describe(modes);
    EXPECT_TRUE(modes.cursor_visible) << describe(modes);
    EXPECT_EQ(modes.mouse, MouseTracking::off) << describe(modes);
    EXPECT_FALSE(modes.mouse_sgr) << describe(modes);
    EXPECT_FALSE(modes.application_cursor) << describe(modes);
    EXPECT_FALSE(modes.bracketed_paste) << describe(modes);
    EXPECT_EQ(modes.kitty_keyboard_depth, 0) << describe(modes);
    EXPECT_EQ(termios_difference(session.initial_termios(), session.termios()), "");
}

}  // namespace testing_support
