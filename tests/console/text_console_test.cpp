// The window, cursor and attribute rules of the text console.
#include <gtest/gtest.h>

#include <pickwell/conio.h>

#include "tests/console/console_fixture.h"
#include "tests/support/screen.h"

namespace console_test {
namespace {

using testing_support::attr_at;
using testing_support::char_at;

class TextConsoleTest : public ConsoleTest {};

// The cursor's absolute 0-based position as the video BIOS reports it.
std::pair<int, int> bios_cursor() {
    const REGS out = interrupt(0x10, regs(0x0300));
    return {out.h.dl, out.h.dh};
}

struct WindowCase {
    int left, top, right, bottom;
    bool accepted;
};

class WindowTest : public TextConsoleTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(WindowTest, SetsValidWindowsAndHomesTheCursorIgnoresOthers) {
    const WindowCase c = GetParam();
    window(2, 2, 30, 10);
    gotoxy(3, 4);
    window(c.left, c.top, c.right, c.bottom);
    text_info ti{};
    gettextinfo(&ti);
    if (c.accepted) {
        EXPECT_EQ(ti.winleft, c.left);
        EXPECT_EQ(ti.wintop, c.top);
        EXPECT_EQ(ti.winright, c.right);
        EXPECT_EQ(ti.winbottom, c.bottom);
        EXPECT_EQ(bios_cursor(), std::make_pair(c.left - 1, c.top - 1));
    } else {
        EXPECT_EQ(ti.winleft, 2);
        EXPECT_EQ(ti.wintop, 2);
        EXPECT_EQ(ti.winright, 30);
        EXPECT_EQ(ti.winbottom, 10);
        EXPECT_EQ(bios_cursor(), std::make_pair(3, 4));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowTest,
    ::testing::Values(WindowCase{1, 1, 80, 25, true}, WindowCase{10, 5, 20, 8, true},
                      WindowCase{5, 5, 5, 5, true}, WindowCase{0, 1, 80, 25, false},
                      WindowCase{1, 0, 80, 25, false}, WindowCase{1, 1, 81, 25, false},
                      WindowCase{1, 1, 80, 26, false}, WindowCase{20, 5, 10, 8, false},
                      WindowCase{10, 8, 20, 5, false}, WindowCase{-3, -3, -1, -1, false}));

struct GotoCase {
    int x, y;
    bool accepted;
};

class GotoxyTest : public TextConsoleTest, public ::testing::WithParamInterface<GotoCase> {};

TEST_P(GotoxyTest, MovesInsideTheWindowOnly) {
    const GotoCase c = GetParam();
    window(10, 5, 20, 8);
    gotoxy(2, 2);
    gotoxy(c.x, c.y);
    const int x = c.accepted ? c.x : 2, y = c.accepted ? c.y : 2;
    EXPECT_EQ(wherex(), x);
    EXPECT_EQ(wherey(), y);
    EXPECT_EQ(bios_cursor(), std::make_pair(10 + x - 2, 5 + y - 2));
}

INSTANTIATE_TEST_SUITE_P(Cases, GotoxyTest,
                         ::testing::Values(GotoCase{1, 1, true}, GotoCase{11, 4, true},
                                           GotoCase{5, 3, true}, GotoCase{0, 1, false},
                                           GotoCase{1, 0, false}, GotoCase{12, 1, false},
                                           GotoCase{1, 5, false}, GotoCase{-1, -1, false},
                                           GotoCase{300, 300, false}));

struct AttributeCase {
    const char* name;
    int start;
    void (*set)(int);
    int value;
    int expected;
};

class AttributeTest : public TextConsoleTest,
                      public ::testing::WithParamInterface<AttributeCase> {};

TEST_P(AttributeTest, ChangesTheAttributeThatWritesUse) {
    const AttributeCase c = GetParam();
    textattr(c.start);
    c.set(c.value);
    text_info ti{};
    gettextinfo(&ti);
    EXPECT_EQ(ti.attribute, c.expected);
    putch('x');
    EXPECT_EQ(attr_at(1, 1), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AttributeTest,
    ::testing::Values(AttributeCase{"textattr_sets_all", 0x07, textattr, 0x9E, 0x9E},
                      AttributeCase{"textcolor_keeps_background", 0x1E, textcolor, 4, 0x14},
                      AttributeCase{"textcolor_bright", 0x10, textcolor, 15, 0x1F},
                      AttributeCase{"textcolor_blink_bit", 0x1E, textcolor, 0x84, 0x94},
                      AttributeCase{"textcolor_clears_blink", 0x9E, textcolor, 4, 0x14},
                      AttributeCase{"textbackground_keeps_foreground", 0x1E, textbackground, 2,
                                    0x2E},
                      AttributeCase{"textbackground_mod_8", 0x1E, textbackground, 10, 0x2E},
                      AttributeCase{"textbackground_keeps_blink", 0x9E, textbackground, 3, 0xBE}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextConsoleTest, GettextinfoReportsWindowAttributeModeAndCursor) {
    window(3, 4, 50, 20);
    gotoxy(5, 6);
    textattr(0x1F);
    text_info ti{};
    gettextinfo(&ti);
    EXPECT_EQ(ti.winleft, 3);
    EXPECT_EQ(ti.wintop, 4);
    EXPECT_EQ(ti.winright, 50);
    EXPECT_EQ(ti.winbottom, 20);
    EXPECT_EQ(ti.attribute, 0x1F);
    EXPECT_EQ(ti.normattr, 0x07);
    EXPECT_EQ(ti.currmode, 3);
    EXPECT_EQ(ti.screenheight, 25);
    EXPECT_EQ(ti.screenwidth, 80);
    EXPECT_EQ(ti.curx, 5);
    EXPECT_EQ(ti.cury, 6);
}

// Every cell outside [left, right] x [top, bottom] still holds the pattern.
void expect_pattern_outside(int left, int top, int right, int bottom) {
    for (int row = 1; row <= pickwell::console::kDefaultScreenSize.rows; ++row) {
        for (int col = 1; col <= pickwell::console::kDefaultScreenSize.cols; ++col) {
            if (col >= left && col <= right && row >= top && row <= bottom) continue;
            ASSERT_EQ(char_at(col, row), pattern_char(col, row)) << col << "," << row;
            ASSERT_EQ(attr_at(col, row), pattern_attr(col, row)) << col << "," << row;
        }
    }
}

TEST_F(TextConsoleTest, ClrscrBlanksTheWindowInTheCurrentAttributeAndHomes) {
    fill_screen_with_pattern();
    window(3, 2, 6, 4);
    textattr(0x4E);
    gotoxy(2, 2);
    clrscr();
    for (int row = 2; row <= 4; ++row) {
        for (int col = 3; col <= 6; ++col) {
            EXPECT_EQ(char_at(col, row), ' ');
            EXPECT_EQ(attr_at(col, row), 0x4E);
        }
    }
    expect_pattern_outside(3, 2, 6, 4);
    EXPECT_EQ(bios_cursor(), std::make_pair(2, 1));
}

TEST_F(TextConsoleTest, ClreolBlanksFromTheCursorToTheWindowEdge) {
    fill_screen_with_pattern();
    window(3, 2, 10, 4);
    textattr(0x30);
    gotoxy(4, 2);
    clreol();
    for (int col = 6; col <= 10; ++col) {
        EXPECT_EQ(char_at(col, 3), ' ');
        EXPECT_EQ(attr_at(col, 3), 0x30);
    }
    expect_pattern_outside(6, 3, 10, 3);
    EXPECT_EQ(wherex(), 4);
    EXPECT_EQ(wherey(), 2);
}

struct ControlCase {
    const char* name;
    int start_x, start_y;
    int byte;
    int end_x, end_y;
    bool drawn;
    int beeps;
};

class PutchTest : public TextConsoleTest, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(PutchTest, ControlBytesMoveOrBeepAllOthersAreDrawn) {
    const ControlCase c = GetParam();
    fill_screen_with_pattern();
    window(5, 5, 14, 8);
    textattr(0x1A);
    gotoxy(c.start_x, c.start_y);
    const int col = 5 + c.start_x - 1, row = 5 + c.start_y - 1;
    EXPECT_EQ(putch(c.byte), c.byte);
    EXPECT_EQ(wherex(), c.end_x);
    EXPECT_EQ(wherey(), c.end_y);
    EXPECT_EQ(host().beeps(), c.beeps);
    if (c.drawn) {
        EXPECT_EQ(char_at(col, row), c.byte);
        EXPECT_EQ(attr_at(col, row), 0x1A);
        expect_pattern_outside(col, row, col, row);
    } else {
        expect_pattern_outside(0, 0, 0, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PutchTest,
    ::testing::Values(ControlCase{"carriage_return", 3, 2, 13, 1, 2, false, 0},
                      ControlCase{"line_feed_keeps_column", 3, 2, 10, 3, 3, false, 0},
                      ControlCase{"backspace", 3, 2, 8, 2, 2, false, 0},
                      ControlCase{"backspace_at_column_1", 1, 2, 8, 1, 2, false, 0},
                      ControlCase{"bell", 3, 2, 7, 3, 2, false, 1},
                      ControlCase{"letter", 3, 2, 'Z', 4, 2, true, 0},
                      ControlCase{"nul", 3, 2, 0, 4, 2, true, 0},
                      ControlCase{"tab", 3, 2, 9, 4, 2, true, 0},
                      ControlCase{"escape", 3, 2, 27, 4, 2, true, 0},
                      ControlCase{"high_byte", 3, 2, 0xDB, 4, 2, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct WrapCase {
    const char* name;
    int wscroll;
    int start_y;
    int end_y;
    bool scrolled;
};

class WrapTest : public TextConsoleTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrapTest, PastTheRightEdgeReturnsToColumn1AndMovesDownOnlyWithWscroll) {
    const WrapCase c = GetParam();
    fill_screen_with_pattern();
    window(5, 5, 14, 8);
    _wscroll = c.wscroll;
    gotoxy(10, c.start_y);
    putch('W');
    _wscroll = 1;
    EXPECT_EQ(wherex(), 1);
    EXPECT_EQ(wherey(), c.end_y);
    const int row = 5 + c.start_y - 1;
    // A scroll moves the written row up by one inside the window.
    EXPECT_EQ(char_at(14, c.scrolled ? row - 1 : row), 'W');
    EXPECT_EQ(char_at(5, row), c.scrolled ? ' ' : pattern_char(5, row));
}

INSTANTIATE_TEST_SUITE_P(Cases, WrapTest,
                         ::testing::Values(WrapCase{"wraps_down", 1, 2, 3, false},
                                           WrapCase{"scrolls_at_bottom", 1, 4, 4, true},
                                           WrapCase{"stays_on_row", 0, 2, 2, false},
                                           WrapCase{"stays_on_bottom_row", 0, 4, 4, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextConsoleTest, LineFeedOnTheBottomRowScrollsOnlyTheWindowUp) {
    fill_screen_with_pattern();
    window(5, 5, 14, 8);
    textattr(0x1E);
    gotoxy(3, 4);
    putch('\n');
    for (int row = 5; row <= 7; ++row)
        for (int col = 5; col <= 14; ++col)
            EXPECT_EQ(char_at(col, row), pattern_char(col, row + 1));
    for (int col = 5; col <= 14; ++col) {
        EXPECT_EQ(char_at(col, 8), ' ');
        EXPECT_EQ(attr_at(col, 8), 0x1E);
    }
    expect_pattern_outside(5, 5, 14, 8);
    EXPECT_EQ(wherex(), 3);
    EXPECT_EQ(wherey(), 4);
}

TEST_F(TextConsoleTest, OneRowWindowScrollsToABlankRow) {
    fill_screen_with_pattern();
    window(1, 25, 80, 25);
    cputs("abc\n");
    EXPECT_EQ(testing_support::text_at(25), std::string(80, ' '));
    expect_pattern_outside(1, 25, 80, 25);
}

TEST_F(TextConsoleTest, CputsWrapsAtTheWindowEdgeAndObeysControlBytes) {
    window(11, 3, 20, 6);
    cputs("abcdefghijKL\r\nxy\bz");
    EXPECT_EQ(testing_support::text_at(3, 11, 20), "abcdefghij");
    EXPECT_EQ(testing_support::text_at(4, 11, 20), "KL        ");
    EXPECT_EQ(testing_support::text_at(5, 11, 20), "xz        ");
    EXPECT_EQ(wherex(), 3);
    EXPECT_EQ(wherey(), 3);
}

struct CursorTypeCase {
    int type;
    int start_line, end_line;
};

class CursorTypeTest : public TextConsoleTest,
                       public ::testing::WithParamInterface<CursorTypeCase> {};

TEST_P(CursorTypeTest, ReadsBackThroughTheVideoBios) {
    const CursorTypeCase c = GetParam();
    _setcursortype(1);
    _setcursortype(c.type);
    const REGS out = interrupt(0x10, regs(0x0300));
    EXPECT_EQ(out.h.ch, c.start_line);
    EXPECT_EQ(out.h.cl, c.end_line);
}

INSTANTIATE_TEST_SUITE_P(Cases, CursorTypeTest,
                         ::testing::Values(CursorTypeCase{0, 32, 0}, CursorTypeCase{1, 0, 7},
                                           CursorTypeCase{2, 6, 7},
                                           CursorTypeCase{3, 0, 7},  // unknown: unchanged
                                           CursorTypeCase{-1, 0, 7}));

TEST_F(TextConsoleTest, StartsWithTheNormalCursorFullWindowAndWscroll1) {
    _wscroll = 0;
    window(2, 2, 3, 3);
    reinstall(true);
    const REGS out = interrupt(0x10, regs(0x0300));
    EXPECT_EQ(out.h.ch, 6);
    EXPECT_EQ(out.h.cl, 7);
    EXPECT_EQ(_wscroll, 1);
    text_info ti{};
    gettextinfo(&ti);
    EXPECT_EQ(ti.winleft, 1);
    EXPECT_EQ(ti.winbottom, 25);
    EXPECT_EQ(ti.attribute, 0x07);
}

}  // namespace
}  // namespace console_test
