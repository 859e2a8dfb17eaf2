#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/library/fixture.h"
#include "tests/library/tables.h"

namespace library_tests {
namespace {

constexpr std::uint8_t kBlank = attr(7, 7);  // cleared in the caller's light gray on the menu's
constexpr std::uint8_t kText = attr(0, 7);
constexpr std::uint8_t kHotkey = attr(4, 7);
constexpr std::uint8_t kShadow = 0x08;

struct Lines {
    char top_left, horizontal, top_right, vertical, bottom_left, bottom_right, divider_left,
        divider_right;
};
constexpr Lines kSingle{'\xDA', '\xC4', '\xBF', '\xB3', '\xC0', '\xD9', '\xC3', '\xB4'};
constexpr Lines kDouble{'\xC9', '\xCD', '\xBB', '\xBA', '\xC8', '\xBC', '\xCC', '\xB9'};

// Checks a frame from (left, top) to (right, bottom) in the menu's text colours, with divider
// lines across it on `divider_rows`.
void expect_frame(int left, int top, int right, int bottom, const Lines& l,
                  std::initializer_list<int> divider_rows = {}) {
    const std::string line(static_cast<std::size_t>(right - left - 1), l.horizontal);
    expect_run(left, top, l.top_left + line + l.top_right, kText);
    for (int row = top + 1; row < bottom; ++row) {
        const bool divider =
            std::find(divider_rows.begin(), divider_rows.end(), row) != divider_rows.end();
        if (divider) {
            expect_run(left, row, l.divider_left + line + l.divider_right, kText);
        } else {
            expect_run(left, row, std::string(1, l.vertical), kText);
            expect_run(right, row, std::string(1, l.vertical), kText);
        }
    }
    expect_run(left, bottom, l.bottom_left + line + l.bottom_right, kText);
}

struct LayoutCase {
    const char* label;
    item* table;
    int count;
    Orientation orientation;
    int left, top;
    int width;  // outer width set before opening; -1 keeps the default
    int right, bottom;
    std::vector<int> ends;  // horizontal menus only
};

class Layout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, ComputesTheMenuRectangle) {
    const LayoutCase& c = GetParam();
    test_menu m(c.left, c.top, c.count, c.table, c.orientation, nullptr);
    m.initialize();
    if (c.width >= 0) m.setborderwidth(c.width);
    EXPECT_EQ(m.right, c.right);
    EXPECT_EQ(m.bottom, c.bottom);
    for (std::size_t k = 0; k < c.ends.size(); ++k)
        EXPECT_EQ(m.end[k], c.ends[k]) << k;
    EXPECT_EQ(m.char_width, 1);
    EXPECT_EQ(m.char_height, 1);
    EXPECT_EQ(m.bar_height, 1);
    // Laying out afresh at the new width gives the same rectangle as correcting it.
    m.initialize();
    EXPECT_EQ(m.right, c.right);
    EXPECT_EQ(m.bottom, c.bottom);
}

INSTANTIATE_TEST_SUITE_P(
    Menus, Layout,
    ::testing::Values(LayoutCase{"bar", bar_items, 3, HORZ, 1, 1, -1, 21, 1, {10, 16, 22}},
                      LayoutCase{"bar_width1", bar_items, 3, HORZ, 1, 1, 1, 23, 3, {10, 16, 22}},
                      LayoutCase{"bar_width2", bar_items, 3, HORZ, 5, 2, 2, 29, 4, {10, 16, 22}},
                      LayoutCase{"quick", quick_items, 4, VERT, 30, 10, -1, 41, 15, {}},
                      LayoutCase{"quick_width1", quick_items, 4, VERT, 30, 10, 1, 39, 15, {}},
                      LayoutCase{"quick_width0", quick_items, 4, VERT, 30, 10, 0, 37, 13, {}},
                      LayoutCase{"long", long_items, 19, VERT, 33, 3, -1, 50, 23, {}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(LayoutSettings, OuterWidthOutsideZeroToTwoIsIgnored) {
    test_menu m(30, 10, 4, quick_items, VERT, nullptr);
    m.initialize();
    m.setborderwidth(5);
    m.setborderwidth(-1);
    EXPECT_EQ(m.outerwidth, 2);
    EXPECT_EQ(m.right, 41);
    EXPECT_EQ(m.bottom, 15);
}

class Drawing : public MenuTest {
  protected:
    Drawing() {
        fill_screen_with_pattern();
        before_ = screen();
    }
    const pickwell::console::Cell& original(int col, int row) const {
        return before_[static_cast<std::size_t>(
            (row - 1) * pickwell::console::kDefaultScreenSize.cols + col - 1)];
    }
    void expect_original(int col, int row) const {
        EXPECT_EQ(testing_support::cell_at(col, row), original(col, row))
            << "column " << col << ", row " << row;
    }
    void expect_shadow(int col, int row) const {
        EXPECT_EQ(char_at(col, row), original(col, row).ch) << "column " << col << ", row " << row;
        EXPECT_EQ(attr_at(col, row), kShadow) << "column " << col << ", row " << row;
    }
    std::vector<pickwell::console::Cell> before_;
};

TEST_F(Drawing, MenuBarWithoutFrame) {
    test_menu bar(1, 1, 3, bar_items, HORZ, nullptr);
    bar.initialize();
    bar.open();
    expect_run(1, 1, " ", kText);
    expect_run(2, 1, "O", kHotkey);
    expect_run(3, 1, "ptions  ", kText);
    expect_run(11, 1, "E", kHotkey);
    expect_run(12, 1, "xit  ", kText);
    expect_run(17, 1, "H", kHotkey);
    expect_run(18, 1, "elp ", kText);
    // No bar, no shadow: nothing else changes.
    for (int col = 22; col <= 80; ++col)
        expect_original(col, 1);
    for (int col = 1; col <= 80; ++col)
        expect_original(col, 2);
    EXPECT_EQ(bar.opened, TRUE);
    EXPECT_EQ(bar.current_pos, 0);
}

TEST_F(Drawing, MenuBarWithOuterWidthOne) {
    test_menu bar(1, 1, 3, bar_items, HORZ, nullptr);
    bar.setborderwidth(1);
    bar.open();
    expect_run(1, 1, std::string(23, ' '), kBlank);
    expect_run(1, 3, std::string(23, ' '), kBlank);
    expect_run(1, 2, " ", kBlank);
    expect_run(23, 2, " ", kBlank);
    expect_run(2, 2, " ", kText);
    expect_run(3, 2, "O", kHotkey);
    expect_run(12, 2, "E", kHotkey);
    expect_run(18, 2, "H", kHotkey);
    expect_run(19, 2, "elp ", kText);
    expect_original(24, 2);
    bar.close();
    bar.setborderstyle(1);
    bar.open();
    expect_frame(1, 1, 23, 3, kSingle);
}

TEST_F(Drawing, QuickMenuWithFrameBarAndShadow) {
    test_menu m(30, 10, 4, quick_items, VERT, nullptr);
    m.initialize();
    m.open();
    expect_frame(31, 10, 40, 15, kSingle);
    for (int row = 10; row <= 15; ++row) {
        expect_run(30, row, " ", kBlank);
        expect_run(41, row, " ", kBlank);
    }
    expect_run(32, 11, "Option ", attr(0, 2));
    expect_run(39, 11, "1", attr(4, 2));
    expect_run(32, 12, "Option ", kText);
    expect_run(39, 12, "2", kHotkey);
    expect_run(32, 14, "E", kHotkey);
    expect_run(33, 14, "xit", kText);
    expect_run(36, 14, "    ", attr(4, 7));  // cleared while the hotkey colour was current
    for (int row = 11; row <= 16; ++row) {
        expect_shadow(42, row);
        expect_shadow(43, row);
        expect_original(44, row);
    }
    for (int col = 32; col <= 41; ++col)
        expect_shadow(col, 16);
    for (int col = 30; col <= 31; ++col)
        expect_original(col, 16);
    for (int col = 42; col <= 44; ++col)
        expect_original(col, 10);
    for (int col = 29; col <= 44; ++col)
        expect_original(col, 17);
}

TEST_F(Drawing, DividersContinueTheFrame) {
    test_menu m(33, 3, 19, long_items, VERT, nullptr);
    m.open();
    expect_frame(34, 3, 49, 23, kSingle, {8, 13, 18});
    for (const int row : {8, 13, 18}) {
        expect_run(33, row, " ", kBlank);
        expect_run(50, row, " ", kBlank);
    }
    expect_run(35, 11, " Fourteen ", kText);
    expect_run(45, 11, "w", kHotkey);
    expect_run(46, 11, "ide", kText);
    expect_run(33, 23, " ", kBlank);
}

TEST_F(Drawing, DoubleLinesAtOuterWidthOne) {
    test_menu m(10, 5, 4, divided_items, VERT, nullptr);
    m.setborderstyle(2);
    m.setborderwidth(1);
    m.open();
    ASSERT_EQ(m.right, 20);
    expect_frame(10, 5, 20, 10, kDouble, {7});
}

TEST_F(Drawing, OuterWidthZeroHasNoFrameAndBlankDividers) {
    test_menu m(30, 10, 4, divided_items, VERT, nullptr);
    m.setborderwidth(0);
    m.open();
    ASSERT_EQ(m.bottom, 13);
    expect_run(30, 10, " ", attr(0, 2));
    expect_run(31, 10, "A", attr(4, 2));
    expect_run(30, 11, std::string(9, ' '), attr(4, 7));
    expect_run(30, 12, " ", kText);
    expect_run(31, 12, "B", kHotkey);
    expect_run(31, 13, "C", kHotkey);
    for (int col = 30; col <= 38; ++col)
        expect_original(col, 9);
}

TEST_F(Drawing, BorderStyleZeroLeavesBlankFrameAndDividers) {
    test_menu m(30, 10, 4, divided_items, VERT, nullptr);
    m.setborderstyle(0);
    m.open();
    ASSERT_EQ(m.right, 42);
    expect_run(30, 10, std::string(13, ' '), kBlank);
    expect_run(30, 12, std::string(13, ' '), kBlank);
    expect_run(30, 15, std::string(13, ' '), kBlank);
    expect_run(31, 13, " ", kBlank);
    expect_run(32, 13, " ", kText);
    expect_run(33, 13, "B", kHotkey);
}

TEST_F(Drawing, OpeningOnAnInactiveItemShowsItOnTheBarWithoutHotkey) {
    test_menu m(30, 10, 4, quick_items, VERT, nullptr);
    m.makeinactive('2');
    m.setopenpos('2');
    m.open();
    expect_run(32, 12, "Option 2", attr(8, 2));
    expect_attributes(11, 32, 38, kText);
    EXPECT_EQ(m.current_pos, 1);
}

struct SavedAreaCase {
    const char* label;
    item* table;
    int count;
    Orientation orientation;
    int left, top;
    int width;
    Status shadow;
    int right, bottom;  // of the saved area
};

class SavedArea : public MenuTest, public ::testing::WithParamInterface<SavedAreaCase> {};

// Whatever covers the screen while the menu is open, closing puts back exactly the saved area.
TEST_P(SavedArea, CloseRestoresExactlyTheMenuAndItsShadowBand) {
    const SavedAreaCase& c = GetParam();
    fill_screen_with_pattern();
    const std::vector<pickwell::console::Cell> before = screen();
    test_menu m(c.left, c.top, c.count, c.table, c.orientation, nullptr);
    m.setborderwidth(c.width);
    if (c.shadow == ON)
        m.shadowon();
    else
        m.shadowoff();
    m.open();
    std::vector<unsigned char> cover(80 * 25 * 2);
    for (std::size_t k = 0; k < cover.size(); k += 2)
        cover[k] = 'Z', cover[k + 1] = 0x1F;
    puttext(1, 1, 80, 25, cover.data());
    m.close();
    EXPECT_EQ(m.opened, FALSE);
    for (int row = 1; row <= 25; ++row) {
        for (int col = 1; col <= 80; ++col) {
            const bool inside = col >= c.left && col <= c.right && row >= c.top && row <= c.bottom;
            const pickwell::console::Cell expected =
                inside ? before[static_cast<std::size_t>((row - 1) * 80 + col - 1)]
                       : pickwell::console::Cell{'Z', 0x1F};
            ASSERT_EQ(testing_support::cell_at(col, row), expected)
                << "column " << col << ", row " << row;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Menus, SavedArea,
    ::testing::Values(SavedAreaCase{"bar", bar_items, 3, HORZ, 1, 1, 0, OFF, 23, 2},
                      SavedAreaCase{"bar_width1", bar_items, 3, HORZ, 1, 1, 1, OFF, 25, 4},
                      SavedAreaCase{"quick", quick_items, 4, VERT, 30, 10, 2, ON, 43, 16},
                      SavedAreaCase{"quick_no_shadow", quick_items, 4, VERT, 30, 10, 2, OFF, 43,
                                    16},
                      SavedAreaCase{"largest", long_items, 19, VERT, 1, 1, 2, ON, 20, 22},
                      SavedAreaCase{"bottom_right", quick_items, 4, VERT, 67, 19, 1, ON, 78, 25}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(Drawing, OpeningTwiceTakesNothingAgain) {
    test_menu m(30, 10, 4, quick_items, VERT, nullptr);
    m.open();
    const std::vector<pickwell::console::Cell> opened = screen();
    m.open();
    EXPECT_EQ(screen(), opened);
    m.close();
    EXPECT_EQ(screen(), before_);
    m.close();
    EXPECT_EQ(screen(), before_);
}

TEST_F(Drawing, OpenAndCloseGiveTheConsoleBack) {
    set_caller_state();
    const ConsoleState caller = console_state();
    test_menu m(30, 10, 4, quick_items, VERT, nullptr);
    m.open();
    expect_same(caller, console_state());
    m.close();
    expect_same(caller, console_state());
    test_menu bar(1, 1, 3, bar_items, HORZ, nullptr);
    bar.open();
    expect_same(caller, console_state());
    bar.close();
    expect_same(caller, console_state());
}

TEST_F(Drawing, OpenAndCloseLeaveTheMousePointerShown) {
    test_menu m(30, 10, 4, quick_items, VERT, nullptr);
    m.open();
    EXPECT_TRUE(pickwell::console::machine().mouse_driver().pointer_shown());
    mouse.Hide();
    m.close();
    EXPECT_TRUE(pickwell::console::machine().mouse_driver().pointer_shown());
    EXPECT_EQ(mouse.Visible(), 1);
}

struct ShapeCase {
    std::uint8_t start, end;
    int code;
};

class CursorType : public MenuTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(CursorType, CodesTheScanLines) {
    REGS in{};
    REGS out{};
    in.h.ah = 0x01;
    in.h.ch = GetParam().start;
    in.h.cl = GetParam().end;
    int86(0x10, &in, &out);
    EXPECT_EQ(cursortype(), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Shapes, CursorType,
                         ::testing::Values(ShapeCase{32, 0, 0}, ShapeCase{6, 7, 2},
                                           ShapeCase{12, 13, 2}, ShapeCase{0, 7, 1},
                                           ShapeCase{3, 7, -1}, ShapeCase{7, 6, -1}));

}  // namespace
}  // namespace library_tests
