#include <functional>
#include <string>

#include "tests/library/fixture.h"
#include "tests/library/tables.h"

namespace library_tests {
namespace {

using pickwell::console::InputEvent;
using pickwell::console::clicks::at;
namespace keys = pickwell::console::keys;

struct MenuSpec {
    item* table;
    int count;
    Orientation orientation;
    int left, top;
};

const MenuSpec kQuick{quick_items, 4, VERT, 30, 10};     // items on rows 11-14, columns 32-39
const MenuSpec kDivided{divided_items, 4, VERT, 10, 5};  // items on rows 6-9, divider on row 7
const MenuSpec kBar{bar_items, 3, HORZ, 1, 1};           // items at columns 1, 10 and 16
const MenuSpec kBarAt10{bar_items, 3, HORZ, 10, 4};      // items at columns 10, 19 and 25
const MenuSpec kCases{case_items, 4, VERT, 5, 5};
const MenuSpec kDashBar{dash_bar_items, 3, HORZ, 1, 1};
const MenuSpec kOne{one_item, 1, VERT, 5, 5};

struct SelectionCase {
    const char* label;
    MenuSpec spec;
    std::function<void(txmenu&)> setup;
    std::vector<InputEvent> events;
    int result;  // the byte returned
    int current_pos;
};

void none(txmenu&) {}

class BlockingSelection : public MenuTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(BlockingSelection, EndsWithTheExpectedResult) {
    const SelectionCase& c = GetParam();
    test_menu m(c.spec.left, c.spec.top, c.spec.count, c.spec.table, c.spec.orientation, nullptr);
    c.setup(m);
    m.open();
    set_caller_state();
    const ConsoleState caller = console_state();
    script(c.events);
    const char result = m.getoption();
    EXPECT_EQ(static_cast<unsigned char>(result), c.result);
    EXPECT_EQ(m.current_pos, c.current_pos);
    if (c.result != 27) expect_same_apart_from_attribute(caller, console_state());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, BlockingSelection,
    ::testing::Values(
        SelectionCase{"down_wraps_to_first", kQuick, [](txmenu& m) { m.setopenpos('E'); },
                      join({keys::down(), keys::enter()}), '1', 0},
        SelectionCase{"up_wraps_to_last", kQuick, none, join({keys::up(), keys::enter()}), 'E', 3},
        SelectionCase{"arrows_in_one_item_menu", kOne, none,
                      join({keys::up(), keys::down(), keys::enter()}), 'O', 0},
        SelectionCase{"down_steps_over_divider", kDivided, none,
                      join({keys::down(), keys::enter()}), 'B', 2},
        SelectionCase{"up_steps_over_divider", kDivided, [](txmenu& m) { m.setopenpos('B'); },
                      join({keys::up(), keys::enter()}), 'A', 0},
        SelectionCase{"horizontal_ignores_up_and_down", kBar, none,
                      join({keys::up(), keys::down(), keys::enter()}), 'O', 0},
        SelectionCase{"left_wraps_to_last", kBar, none, join({keys::left(), keys::enter()}), 'H',
                      2},
        SelectionCase{"right_moves_on", kBar, none, join({keys::right(), keys::enter()}), 'E', 1},
        SelectionCase{"vertical_ignores_left_and_right", kQuick,
                      [](txmenu& m) { m.setlr_arrows(ON); },
                      join({keys::left(), keys::right(), keys::enter()}), '1', 0},
        SelectionCase{
            "other_extended_keys_do_nothing", kQuick, none,
            join({keys::stroke(0x47), keys::stroke(0x51), keys::stroke(0x3B), keys::enter()}), '1',
            0},
        SelectionCase{"lower_case_key_finds_upper_hotkey", kCases,
                      [](txmenu& m) { m.setopenpos('Q'); }, keys::text("e"), 'E', 0},
        SelectionCase{"upper_case_key_finds_first_lower_hotkey", kCases, none, keys::text("N"), 'n',
                      1},
        SelectionCase{"dash_is_no_hotkey_in_a_vertical_menu", kDivided, none,
                      join({keys::text("-"), keys::enter()}), 'A', 0},
        SelectionCase{"dash_is_a_hotkey_in_a_horizontal_menu", kDashBar, none, keys::text("-"), '-',
                      1},
        SelectionCase{"unknown_key_is_ignored", kQuick, none,
                      join({keys::text("z9"), keys::enter()}), '1', 0},
        SelectionCase{"inactive_item_gives_nothing_until_esc", kQuick,
                      [](txmenu& m) { m.makeinactive('2'); },
                      join({keys::text("2"), keys::enter(), keys::esc()}), 27, 1},
        SelectionCase{"esc_keeps_current_position_of_entry", kQuick, none,
                      join({keys::down(), keys::down(), keys::esc()}), 27, 0}),
    [](const auto& info) { return std::string(info.param.label); });

INSTANTIATE_TEST_SUITE_P(
    Presses, BlockingSelection,
    ::testing::Values(SelectionCase{"press_on_an_item", kQuick, none, at(32, 13), '3', 2},
                      SelectionCase{"press_on_the_last_column_of_the_item_area", kQuick, none,
                                    at(39, 12), '2', 1},
                      SelectionCase{"press_on_a_divider_row_is_ignored", kDivided, none,
                                    join({at(12, 7), keys::enter()}), 'A', 0},
                      SelectionCase{
                          "press_on_the_frame_is_used_up", kQuick, none,
                          join({at(31, 12), at(35, 10), at(35, 15), at(40, 12), keys::enter()}),
                          '1', 0},
                      SelectionCase{"press_outside_is_used_up", kQuick, none,
                                    join({at(70, 20), keys::enter()}), '1', 0},
                      SelectionCase{"press_on_a_frame_row_of_a_bar", kBar,
                                    [](txmenu& m) { m.setborderwidth(1); }, at(12, 1), 'E', 1},
                      SelectionCase{"right_button_does_nothing", kQuick, none,
                                    join({at(32, 13, RIGHT), keys::enter()}), '1', 0},
                      SelectionCase{"first_cell_of_second_item", kBarAt10, none, at(19, 4), 'E', 1},
                      SelectionCase{"last_cell_of_first_item", kBarAt10, none, at(18, 4), 'O', 0},
                      SelectionCase{"first_row_without_frame", kQuick,
                                    [](txmenu& m) { m.setborderwidth(0); }, at(30, 10), '1', 0},
                      SelectionCase{"press_on_inactive_item_then_esc", kQuick,
                                    [](txmenu& m) { m.makeinactive('3'); },
                                    join({at(33, 13), keys::esc()}), 27, 2}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(MenuTest, OnlyTheChosenItemKeepsTheBar) {
    test_menu m(30, 10, 4, quick_items, VERT, nullptr);
    m.open();
    script(join({keys::down(), keys::text("3")}));
    EXPECT_EQ(m.getoption(), '3');
    for (int row = 11; row <= 14; ++row) {
        EXPECT_EQ(attr_at(35, row) >> 4, row == 13 ? 2 : 7) << "row " << row;
    }
}

TEST_F(MenuTest, APressMadeBeforeTheCallActsAtOnce) {
    test_menu m(30, 10, 4, quick_items, VERT, nullptr);
    m.open();
    deliver_now(at(34, 14));
    // Nothing else is scripted: a query that waited for a further event would throw.
    EXPECT_EQ(m.getoption(), 'E');
}

TEST_F(MenuTest, BlockingSelectionShowsTheBarOfAMenuBarAndThePointer) {
    test_menu bar(1, 1, 3, bar_items, HORZ, nullptr);
    bar.open();
    expect_attributes(1, 3, 9, attr(0, 7));
    mouse.Hide();
    host().checkpoint([] {
        expect_attributes(1, 1, 1, attr(0, 2));
        expect_run(2, 1, "O", attr(4, 2));
        expect_attributes(1, 3, 9, attr(0, 2));
        for (int col = 10; col <= 21; ++col)
            EXPECT_EQ(attr_at(col, 1) >> 4, 7) << col;
        EXPECT_TRUE(pickwell::console::machine().mouse_driver().pointer_shown());
    });
    script(keys::enter());
    EXPECT_EQ(bar.getoption(), 'O');
}

TEST_F(MenuTest, EscOnAVerticalMenuLeavesTheWholeScreenAsWindow) {
    test_menu m(30, 10, 4, quick_items, VERT, nullptr);
    m.open();
    set_caller_state();
    const ConsoleState caller = console_state();
    script(keys::esc());
    EXPECT_EQ(m.getoption(), 27);
    const ConsoleState after = console_state();
    EXPECT_EQ(after.info.winleft, 1);
    EXPECT_EQ(after.info.wintop, 1);
    EXPECT_EQ(after.info.winright, 80);
    EXPECT_EQ(after.info.winbottom, 25);
    EXPECT_EQ(after.x, caller.x);
    EXPECT_EQ(after.y, caller.y);
    EXPECT_EQ(after.shape, caller.shape);
    EXPECT_EQ(after.wscroll, caller.wscroll);
}

TEST_F(MenuTest, EscOnAMenuBarGivesTheCallersWindowBack) {
    test_menu bar(1, 1, 3, bar_items, HORZ, nullptr);
    bar.open();
    set_caller_state();
    const ConsoleState caller = console_state();
    script(keys::esc());
    EXPECT_EQ(bar.getoption(), 27);
    expect_same_apart_from_attribute(caller, console_state());
}

TEST_F(MenuTest, SelectionOnAClosedMenuDoesNothing) {
    test_menu m(30, 10, 4, quick_items, VERT, nullptr);
    fill_screen_with_pattern();
    set_caller_state();
    const ConsoleState caller = console_state();
    const std::vector<pickwell::console::Cell> before = screen();
    EXPECT_EQ(m.getoption(), 0);
    EXPECT_EQ(m.getoption('1'), 0);
    EXPECT_EQ(m.getoption(unit_x(32), unit_y(11)), 0);
    m.refresh('1', '2');
    expect_same(caller, console_state());
    EXPECT_EQ(screen(), before);
}

TEST_F(NoMouseTest, BlockingSelectionRunsOnTheKeyboardAlone) {
    test_menu m(30, 10, 4, quick_items, VERT, nullptr);
    m.open();
    script(join({at(32, 13), keys::down(), keys::enter()}));
    EXPECT_EQ(m.getoption(), '2');
}

}  // namespace
}  // namespace library_tests
