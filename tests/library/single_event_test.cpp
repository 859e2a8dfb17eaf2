#include <functional>
#include <string>

#include "tests/library/fixture.h"
#include "tests/library/tables.h"

namespace library_tests {
namespace {

using pickwell::console::InputEvent;
namespace keys = pickwell::console::keys;

constexpr int kBarColor = 2;

// The index of the one item that stands on the bar, -1 when none does, -2 when several do.
int item_on_bar(const txmenu& m) {
    const int w = m.outerwidth;
    int found = -1;
    for (int k = 0; k < m.num_items; ++k) {
        const bool vertical = m.orientation == VERT;
        const int col = vertical ? m.left + w : m.left + w + (k == 0 ? 0 : m.end[k - 1] - 1);
        const int row = vertical ? m.top + (w != 0 ? 1 : 0) + k : m.top + (w != 0 ? 1 : 0);
        if (attr_at(col, row) >> 4 != kBarColor) continue;
        found = found == -1 ? k : -2;
    }
    return found;
}

struct KeyCase {
    const char* label;
    item* table;
    int count;
    Orientation orientation;
    std::function<void(txmenu&)> setup;
    std::vector<InputEvent> key;  // typed; its first byte is read and passed on
    int result;
    int current_pos;  // and the item on the bar
};

void none(txmenu&) {}

class OneKey : public MenuTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(OneKey, MovesTheBarAndAnswers) {
    const KeyCase& c = GetParam();
    test_menu m(20, 5, c.count, c.table, c.orientation, nullptr);
    c.setup(m);
    m.open();
    set_caller_state();
    const ConsoleState caller = console_state();
    script(c.key);
    const char first = static_cast<char>(getch());
    EXPECT_EQ(static_cast<unsigned char>(m.getoption(first)), c.result);
    EXPECT_EQ(m.current_pos, c.current_pos);
    EXPECT_EQ(item_on_bar(m), c.current_pos);
    expect_same_apart_from_attribute(caller, console_state());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, OneKey,
    ::testing::Values(
        KeyCase{"right_arrow_code", quick_items, 4, VERT, [](txmenu& m) { m.setlr_arrows(ON); },
                keys::right(), 253, 0},
        KeyCase{"left_arrow_code", quick_items, 4, VERT,
                [](txmenu& m) {
                    m.setlr_arrows(ON);
                    m.setopenpos('2');
                },
                keys::left(), 254, 1},
        KeyCase{"right_arrow_ignored_without_lr_arrows", quick_items, 4, VERT, none, keys::right(),
                0, 0},
        KeyCase{"left_arrow_ignored_without_lr_arrows", quick_items, 4, VERT, none, keys::left(), 0,
                0},
        KeyCase{"down_moves_the_current_item", quick_items, 4, VERT, none, keys::down(), 0, 1},
        KeyCase{"up_steps_over_a_divider", divided_items, 4, VERT,
                [](txmenu& m) { m.setopenpos('B'); }, keys::up(), 0, 0},
        KeyCase{"left_wraps_in_a_menu_bar", bar_items, 3, HORZ, none, keys::left(), 0, 2},
        KeyCase{"up_is_ignored_in_a_menu_bar", bar_items, 3, HORZ, none, keys::up(), 0, 0},
        KeyCase{"enter_on_an_inactive_item", quick_items, 4, VERT,
                [](txmenu& m) { m.makeinactive('1'); }, keys::enter(), 0, 0},
        KeyCase{"hotkey_of_an_inactive_item", quick_items, 4, VERT,
                [](txmenu& m) { m.makeinactive('3'); }, keys::text("3"), 0, 2},
        KeyCase{"lower_case_hotkey", bar_items, 3, HORZ, none, keys::text("o"), 'O', 0},
        KeyCase{"hotkey_moves_and_chooses", case_items, 4, VERT, none, keys::text("q"), 'Q', 3},
        KeyCase{"dash_in_a_vertical_menu", divided_items, 4, VERT, none, keys::text("-"), 0, 0},
        KeyCase{"unknown_byte", quick_items, 4, VERT, none, keys::text("#"), 0, 0},
        KeyCase{"esc_in_a_vertical_menu", quick_items, 4, VERT,
                [](txmenu& m) { m.setopenpos('3'); }, keys::esc(), 27, 2},
        KeyCase{"esc_in_a_menu_bar", bar_items, 3, HORZ, [](txmenu& m) { m.setopenpos('H'); },
                keys::esc(), 27, 2}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(MenuTest, ByteThatNoItemHasShowsTheBarOfAMenuBar) {
    test_menu bar(1, 1, 3, bar_items, HORZ, nullptr);
    bar.open();
    ASSERT_EQ(item_on_bar(bar), -1);
    EXPECT_EQ(bar.getoption(static_cast<char>(255)), 0);
    EXPECT_EQ(item_on_bar(bar), 0);
}

TEST_F(MenuTest, LeftFromTheFirstItemThenEnterChoosesTheLast) {
    test_menu bar(1, 1, 3, bar_items, HORZ, nullptr);
    bar.open();
    script(keys::left());
    EXPECT_EQ(bar.getoption(static_cast<char>(getch())), 0);
    EXPECT_EQ(bar.getoption('\r'), 'H');
}

struct PointCase {
    const char* label;
    item* table;
    int count;
    Orientation orientation;
    int left, top;
    std::function<void(txmenu&)> setup;
    int col, row;  // the cell pointed at
    int result;
    int current_pos;
    bool draws;
};

class Point : public MenuTest, public ::testing::WithParamInterface<PointCase> {};

TEST_P(Point, SelectsTheItemUnderThePosition) {
    const PointCase& c = GetParam();
    test_menu m(c.left, c.top, c.count, c.table, c.orientation, nullptr);
    c.setup(m);
    m.open();
    set_caller_state();
    const ConsoleState caller = console_state();
    const std::vector<pickwell::console::Cell> before = screen();
    EXPECT_EQ(static_cast<unsigned char>(m.getoption(unit_x(c.col), unit_y(c.row))), c.result);
    EXPECT_EQ(m.current_pos, c.current_pos);
    if (c.draws) {
        EXPECT_EQ(item_on_bar(m), c.current_pos);
    } else {
        EXPECT_EQ(screen(), before);
    }
    expect_same_apart_from_attribute(caller, console_state());
}

// The quick menu at (30, 10) has its items on rows 11-14, columns 32-39; the divided menu at
// (10, 5) has its divider on row 7; the menu bar at (10, 1) has its second item from column 19.
INSTANTIATE_TEST_SUITE_P(
    Positions, Point,
    ::testing::Values(
        PointCase{"left_of_the_pointer_area", quick_items, 4, VERT, 30, 10, none, 31, 12, 0, 0,
                  false},
        PointCase{"frame_row", quick_items, 4, VERT, 30, 10, none, 35, 10, 0, 0, false},
        PointCase{"divider_row", divided_items, 4, VERT, 10, 5,
                  [](txmenu& m) { m.setopenpos('C'); }, 14, 7, 0, 3, false},
        PointCase{"inactive_item", quick_items, 4, VERT, 30, 10,
                  [](txmenu& m) { m.makeinactive('3'); }, 33, 13, 0, 2, true},
        PointCase{"current_item", quick_items, 4, VERT, 30, 10, none, 39, 11, '1', 0, true},
        PointCase{"second_item_of_a_bar", bar_items, 3, HORZ, 10, 1, none, 19, 1, 'E', 1, true},
        PointCase{"below_a_bar", bar_items, 3, HORZ, 10, 1, none, 19, 2, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(MenuTest, RefreshMovesTheBarWithoutChangingTheCurrentItem) {
    test_menu m(30, 10, 4, quick_items, VERT, nullptr);
    m.open();
    set_caller_state();
    const ConsoleState caller = console_state();
    m.refresh('1', '3');
    EXPECT_EQ(item_on_bar(m), 2);
    EXPECT_EQ(m.current_pos, 0);
    expect_same_apart_from_attribute(caller, console_state());
    m.refresh('3', 0);
    EXPECT_EQ(item_on_bar(m), -1);
    EXPECT_EQ(m.current_pos, 0);
}

TEST_F(MenuTest, RefreshWithUnknownOldHotkeyRedrawsTheCurrentItem) {
    test_menu m(30, 10, 4, quick_items, VERT, nullptr);
    m.open();
    m.refresh('Z', '3');
    EXPECT_EQ(item_on_bar(m), 2);
}

TEST_F(MenuTest, RefreshZeroRemovesTheBarUntilTheNextSelection) {
    test_menu bar(1, 1, 3, bar_items, HORZ, nullptr);
    bar.open();
    EXPECT_EQ(bar.getoption('e'), 'E');
    EXPECT_EQ(item_on_bar(bar), 1);
    bar.refresh(0, 0);
    EXPECT_EQ(item_on_bar(bar), -1);
    EXPECT_EQ(bar.current_pos, 1);
    script(keys::enter());
    EXPECT_EQ(bar.getoption(), 'E');
    EXPECT_EQ(item_on_bar(bar), 1);
}

TEST_F(MenuTest, AVerticalMenuWithoutBarWaitsForAnEventToShowIt) {
    test_menu m(30, 10, 4, quick_items, VERT, nullptr);
    m.open();
    m.refresh(0, 0);
    host().checkpoint([&m] { EXPECT_EQ(item_on_bar(m), -1); });
    script(keys::enter());
    EXPECT_EQ(m.getoption(), '1');
    EXPECT_EQ(item_on_bar(m), 0);
}

}  // namespace
}  // namespace library_tests
