// Menus that the demonstrations never build: no items, a hotkey missing from its name, a menu
// too close to the screen's edge, dividers at the ends or side by side.
#include <climits>
#include <string>

#include "tests/library/fixture.h"

namespace library_tests {
namespace {

using pickwell::console::InputEvent;
namespace keys = pickwell::console::keys;

class UnusualTable : public MenuTest {
  protected:
    UnusualTable() {
        fill_screen_with_pattern();
        set_caller_state();
        before_ = screen();
        caller_ = console_state();
    }
    // The menu stayed closed and left no trace.
    void expect_untouched(txmenu& m) {
        EXPECT_EQ(m.opened, FALSE);
        EXPECT_EQ(m.getoption(), 0);
        EXPECT_EQ(m.getoption('\r'), 0);
        m.close();
        EXPECT_EQ(screen(), before_);
        expect_same(caller_, console_state());
    }
    std::vector<pickwell::console::Cell> before_;
    ConsoleState caller_{};
};

TEST_F(UnusualTable, AMenuWithoutItemsNeverOpens) {
    test_menu vertical(10, 10, 0, nullptr, VERT, nullptr);
    vertical.open();
    expect_untouched(vertical);
    test_menu bar(1, 1, 0, nullptr, HORZ, nullptr);
    bar.setborderwidth(1);
    bar.open();
    expect_untouched(bar);
}

item edge_items[] = {{" First ", 'F', FALSE}, {" Second ", 'S', FALSE}};

struct EdgeCase {
    const char* label;
    Orientation orientation;
    int left, top;
};

class OffScreen : public UnusualTable, public ::testing::WithParamInterface<EdgeCase> {};

// Its saved area could not be restored, so the menu does not open at all.
TEST_P(OffScreen, AMenuWhoseSavedAreaLeavesTheScreenStaysClosed) {
    test_menu m(GetParam().left, GetParam().top, 2, edge_items, GetParam().orientation, nullptr);
    m.open();
    expect_untouched(m);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, OffScreen,
    ::testing::Values(EdgeCase{"right_edge", VERT, 68, 5},    // right 79
                      EdgeCase{"bottom_edge", VERT, 10, 22},  // bottom 25
                      EdgeCase{"bar_on_last_row", HORZ, 1, 25},
                      EdgeCase{"bar_past_last_column", HORZ, 61, 3},  // right 79
                      EdgeCase{"column_zero", VERT, 0, 5}, EdgeCase{"row_zero", HORZ, 5, 0}),
    [](const auto& info) { return std::string(info.param.label); });

class FarOffScreen : public OffScreen {};

// Far edges worked out from a corner near the ends of int, at every outer width, must not
// overflow: such a menu only stays closed.
TEST_P(FarOffScreen, StaysClosedWhateverItsOuterWidth) {
    test_menu m(GetParam().left, GetParam().top, 2, edge_items, GetParam().orientation, nullptr);
    for (const int width : {-1, 0, 2, 1}) {
        m.setborderwidth(width);
        m.open();
        expect_untouched(m);
    }
}

INSTANTIATE_TEST_SUITE_P(Corners, FarOffScreen,
                         ::testing::Values(EdgeCase{"far_right_and_down", VERT, INT_MAX, INT_MAX},
                                           EdgeCase{"bar_far_right_and_down", HORZ, INT_MAX,
                                                    INT_MAX},
                                           EdgeCase{"far_left_and_up", VERT, INT_MIN, INT_MIN},
                                           EdgeCase{"bar_far_left_and_up", HORZ, INT_MIN, INT_MIN}),
                         [](const auto& info) { return std::string(info.param.label); });

// The edges are the screen's in every text mode: a menu whose saved area ends on the last column
// and row opens, one a column or a row further stays closed.
struct ModeEdge {
    const char* label;
    int mode;
    int cols, rows;
};

class EdgesOfTheMode : public MenuTest, public ::testing::WithParamInterface<ModeEdge> {};

TEST_P(EdgesOfTheMode, FollowTheScreensSize) {
    const ModeEdge& c = GetParam();
    textmode(c.mode);
    // edge_items in a vertical menu: 12 columns and 4 rows, its saved area 14 and 5.
    test_menu inside(c.cols - 13, c.rows - 4, 2, edge_items, VERT, nullptr);
    inside.open();
    EXPECT_EQ(inside.opened, TRUE);
    inside.close();
    test_menu right(c.cols - 12, 5, 2, edge_items, VERT, nullptr);
    right.open();
    EXPECT_EQ(right.opened, FALSE);
    test_menu below(10, c.rows - 3, 2, edge_items, VERT, nullptr);
    below.open();
    EXPECT_EQ(below.opened, FALSE);
}

INSTANTIATE_TEST_SUITE_P(Modes, EdgesOfTheMode,
                         ::testing::Values(ModeEdge{"C80", C80, 80, 25},
                                           ModeEdge{"C4350", C4350, 80, 50},
                                           ModeEdge{"C40", C40, 40, 25}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(UnusualTable, AnOpenMenuKeepsItsSizeUntilItCloses) {
    test_menu m(30, 10, 2, edge_items, VERT, nullptr);
    m.open();
    m.setborderwidth(0);
    EXPECT_EQ(m.outerwidth, 2);
    m.close();
    EXPECT_EQ(screen(), before_);
    m.setborderwidth(0);
    EXPECT_EQ(m.outerwidth, 0);
}

item missing_hotkey_items[] = {{" Quit ", 'x', FALSE}, {" Stay ", 'S', FALSE}};

TEST_F(UnusualTable, AHotkeyMissingFromItsNameDrawsNoLetterButStillSelects) {
    for (const Orientation orientation : {VERT, HORZ}) {
        test_menu m(30, 10, 2, missing_hotkey_items, orientation, nullptr);
        m.open();
        const int row = orientation == VERT ? 11 : 10;
        const int col = orientation == VERT ? 32 : 31;
        const std::uint8_t text = orientation == VERT ? attr(0, 2) : attr(0, 7);
        expect_run(col, row, " Quit ", text);
        EXPECT_EQ(m.getoption('X'), 'x');
        expect_run(col, row, " Quit ", attr(0, 2));
        m.close();
        EXPECT_EQ(screen(), before_);
    }
}

item divider_ends_items[] = {{"-", '-', FALSE}, {" Alpha ", 'A', FALSE}, {"-", '-', FALSE},
                             {"-", '-', FALSE}, {" Bravo ", 'B', FALSE}, {"-", '-', FALSE}};

struct StepCase {
    const char* label;
    std::vector<InputEvent> events;
    char result;
};

class DividerEnds : public MenuTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(DividerEnds, TheBarStaysOnSelectableItems) {
    test_menu m(30, 5, 6, divider_ends_items, VERT, nullptr);
    m.open();
    EXPECT_EQ(m.current_pos, 1) << "the bar opens on the first item after the divider";
    expect_run(32, 7, " ", attr(0, 2));
    script(GetParam().events);
    EXPECT_EQ(m.getoption(), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, DividerEnds,
    ::testing::Values(StepCase{"down_over_two_dividers", join({keys::down(), keys::enter()}), 'B'},
                      StepCase{"down_wraps_over_both_ends",
                               join({keys::down(), keys::down(), keys::enter()}), 'A'},
                      StepCase{"up_wraps_over_both_ends", join({keys::up(), keys::enter()}), 'B'},
                      StepCase{"up_over_two_dividers",
                               join({keys::up(), keys::up(), keys::enter()}), 'A'}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(MenuTest, DividerEndsWithTheOneKeySelection) {
    test_menu m(30, 5, 6, divider_ends_items, VERT, nullptr);
    m.open();
    script(join({keys::up(), keys::down()}));
    EXPECT_EQ(m.getoption(static_cast<char>(getch())), 0);
    EXPECT_EQ(m.current_pos, 4);
    EXPECT_EQ(m.getoption(static_cast<char>(getch())), 0);
    EXPECT_EQ(m.current_pos, 1);
}

item only_dividers[] = {{"-", '-', FALSE}, {"-", '-', FALSE}, {"-", '-', FALSE}};

TEST_F(UnusualTable, AMenuOfDividersOnlyEndsOnEsc) {
    test_menu m(30, 5, 3, only_dividers, VERT, nullptr);
    m.open();
    const std::vector<pickwell::console::Cell> drawn = screen();
    script(join({keys::down(), keys::up(), keys::enter(), keys::text("-"), keys::esc()}));
    EXPECT_EQ(m.getoption(), 27);
    EXPECT_EQ(m.getoption('\r'), 0);
    EXPECT_EQ(m.getoption(unit_x(32), unit_y(7)), 0);
    window(1, 1, 80, 25);
    EXPECT_EQ(screen(), drawn) << "the divider lines stay as drawn";
    m.close();
    EXPECT_EQ(screen(), before_);
}

}  // namespace
}  // namespace library_tests
