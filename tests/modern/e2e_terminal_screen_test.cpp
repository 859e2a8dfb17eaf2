// The terminal-sized screen on a real terminal (a pseudo-terminal read through libvterm) of the
// largest size it takes, 255x255: the tutorial's world_board fills it to its last cell, shows
// its wide characters where they belong, and follows the terminal to 80x24 and back.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/pty_session.h"

namespace testing_support {
namespace {

constexpr milliseconds kPatience{5000};
constexpr std::string_view kF10 = "\x1b[21~";

// Where `text` first begins, row by row: 1-based, {0, 0} where no row holds it.
struct Found {
    int col = 0;
    int row = 0;
};
Found find(const VtScreen& screen, std::u32string_view text) {
    for (int row = 1; row <= screen.rows(); ++row)
        if (const auto at = screen.row(row).find(text); at != std::u32string::npos)
            return {static_cast<int>(at) + 1, row};
    return {};
}

// The board at `cols` x `rows`: its size on the row above the last, the dots of the last row to
// its last cell, the menu bar's title in the top row, and a greeting of wide characters whose
// right halves are cells of their own.
void expect_board(const PtySession& session, int cols, int rows) {
    const VtScreen& vt = session.screen();
    EXPECT_EQ(vt.cell(cols, rows).ch, U'.');
    EXPECT_EQ(vt.cell(1, rows).ch, U'.');
    EXPECT_EQ(vt.cell(cols, rows).bg, vt.cell(1, rows).bg);
    EXPECT_NE(vt.row(1).find(U"File"), std::u32string::npos);
    EXPECT_EQ(vt.row(rows - 1).substr(1, 7), U"Screen ");
    // 你好，世界: each of its five characters two columns further on.
    const Found hello = find(vt, U"你");
    ASSERT_GT(hello.col, 0) << vt.text();
    EXPECT_EQ(vt.cell(hello.col + 2, hello.row).ch, U'好');
    EXPECT_EQ(vt.cell(hello.col + 8, hello.row).ch, U'界');
    EXPECT_EQ(vt.cell(hello.col + 10, hello.row).ch, U' ');
    // Centred on the row.
    EXPECT_NEAR(hello.col + 5, cols / 2, 2);
}

TEST(TerminalScreenOnATerminal, FillsA255x255TerminalAndFollowsItTo80x24AndBack) {
    PtyOptions options;
    options.cols = 255;
    options.rows = 255;
    PtySession session({WORLD_BOARD_BINARY}, options);
    ASSERT_TRUE(session.wait_for_text("Screen 255x255", kPatience)) << session.screen().text();
    ASSERT_TRUE(session.wait_quiet(milliseconds{100}, kPatience));
    expect_board(session, 255, 255);

    session.resize(80, 24);
    ASSERT_TRUE(session.wait_for_text("Screen 80x24", kPatience)) << session.screen().text();
    ASSERT_TRUE(session.wait_quiet(milliseconds{100}, kPatience));
    expect_board(session, 80, 24);

    session.resize(255, 255);
    ASSERT_TRUE(session.wait_for_text("Screen 255x255", kPatience)) << session.screen().text();
    ASSERT_TRUE(session.wait_quiet(milliseconds{100}, kPatience));
    expect_board(session, 255, 255);

    // File > Quit.
    session.send(kF10);
    session.send("\x1b[B");
    ASSERT_TRUE(session.wait_for_text("Quit", kPatience)) << session.screen().text();
    session.send("q");
    EXPECT_EQ(session.wait_exit(kPatience), 0);
}

}  // namespace
}  // namespace testing_support
