// INT 10h: cursor, mode, scrolling, repeated writes, reading a cell and the teletype, each on the
// cells of the 80x25 screen.
#include <gtest/gtest.h>

#include <string>

#include <pickwell/conio.h>

#include "tests/dos/dos_fixture.h"
#include "tests/support/screen.h"

namespace dos_test {
namespace {

using console_test::interrupt;
using console_test::regs;
using pickwell::console::Cell;
using testing_support::cell_at;
using testing_support::text_at;

class VideoBiosTest : public DosTest {
  protected:
    static void set_cursor(int row, int col) {
        interrupt(0x10, regs(0x0200, 0, 0, static_cast<std::uint16_t>(row << 8 | col)));
    }
    static int cursor_row() { return interrupt(0x10, regs(0x0300)).h.dh; }
    static int cursor_col() { return interrupt(0x10, regs(0x0300)).h.dl; }
    // Rows 1 to 25 labelled with their number in column 1 and 2.
    static void label_rows() {
        for (int row = 1; row <= 25; ++row) {
            pickwell::gotoxy(1, row);
            pickwell::cprintf("%02d", row);
        }
    }
};

TEST_F(VideoBiosTest, CursorPositionIsSetAndReadZeroBased) {
    set_cursor(24, 79);
    EXPECT_EQ(cursor_row(), 24);
    EXPECT_EQ(cursor_col(), 79);
    EXPECT_EQ(pickwell::wherex(), 80);
    set_cursor(25, 0);  // off the screen: refused
    EXPECT_EQ(cursor_row(), 24);
}

TEST_F(VideoBiosTest, RepeatedWritesWithAndWithoutAttributeLeaveTheCursor) {
    set_cursor(0, 78);
    interrupt(0x10, regs(0x0900 | '#', 0x001E, 4));  // two cells on row 1, two on row 2
    EXPECT_EQ(text_at(1, 79, 80), "##");
    EXPECT_EQ(text_at(2, 1, 2), "##");
    EXPECT_EQ(cell_at(2, 2).attr, 0x1E);
    interrupt(0x10, regs(0x0A00 | '-', 0x0070, 1));
    EXPECT_EQ(cell_at(79, 1), (Cell{'-', 0x1E}));
    EXPECT_EQ(cursor_col(), 78);
    const REGS read = interrupt(0x10, regs(0x0800));
    EXPECT_EQ(read.h.al, '-');
    EXPECT_EQ(read.h.ah, 0x1E);
}

TEST_F(VideoBiosTest, ScrollUpAndDownMoveTheRectangleOnly) {
    label_rows();
    // Rows 3 to 6 (0-based 2 to 5), columns 1 to 2, up by one: row 6 comes in blank in 4Fh.
    interrupt(0x10, regs(0x0601, 0x4F00, 0x0200, 0x0501));
    EXPECT_EQ(text_at(3, 1, 2), "04");
    EXPECT_EQ(text_at(5, 1, 2), "06");
    EXPECT_EQ(cell_at(1, 6), (Cell{' ', 0x4F}));
    EXPECT_EQ(text_at(7, 1, 2), "07");
    interrupt(0x10, regs(0x0702, 0x1700, 0x0200, 0x0501));
    EXPECT_EQ(cell_at(2, 3), (Cell{' ', 0x17}));
    EXPECT_EQ(text_at(5, 1, 2), "04");
    // AL 0: the whole rectangle blank.
    interrupt(0x10, regs(0x0600, 0x0700, 0x0000, 0x184F));
    EXPECT_EQ(text_at(1), std::string(80, ' '));
}

TEST_F(VideoBiosTest, TeletypeWritesMovesAndScrollsTheWholeScreen) {
    label_rows();
    pickwell::textattr(0x1F);
    pickwell::window(10, 10, 20, 12);  // the console's window and attribute mean nothing here
    set_cursor(24, 78);
    for (const char c : std::string("ab\rc\a\b\nd"))
        interrupt(0x10, regs(0x0E00 | static_cast<unsigned char>(c)));
    EXPECT_EQ(host().beeps(), 1);
    // "a" at column 79, "b" at 80 wraps and scrolls; CR, "c", BS, LF scroll once more.
    EXPECT_EQ(text_at(23, 79, 80), "ab");
    EXPECT_EQ(text_at(24, 1, 1), "c");
    EXPECT_EQ(text_at(25, 1, 1), "d");
    EXPECT_EQ(cell_at(1, 25).attr, 0x07);  // the attribute that was in the cell
}

TEST_F(VideoBiosTest, TextModesOfThisScreenClearItAndOthersAreRefused) {
    label_rows();
    pickwell::_setcursortype(0);
    interrupt(0x10, regs(0x0004));  // 320x200 graphics
    EXPECT_EQ(text_at(1, 1, 2), "01");
    interrupt(0x10, regs(0x0083));  // mode 3, keeping the screen
    EXPECT_EQ(text_at(1, 1, 2), "01");
    EXPECT_EQ(cursor_row(), 0);
    interrupt(0x10, regs(0x0002));
    EXPECT_EQ(text_at(1, 1, 2), "  ");
    EXPECT_EQ(pickwell::console::screen().cursor_shape(), pickwell::console::kNormalCursor);
    const REGS mode = interrupt(0x10, regs(0x0F00));
    EXPECT_EQ(mode.h.al, 2);
    EXPECT_EQ(mode.h.ah, 80);
    EXPECT_EQ(mode.h.bh, 0);
}

}  // namespace
}  // namespace dos_test
