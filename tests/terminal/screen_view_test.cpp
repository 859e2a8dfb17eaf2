#include "hosts/terminal/screen_view.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace pickwell::console::terminal {
namespace {

// A screen whose cells name their place: the character is the column, the attribute the row.
ScreenImage labelled(ScreenSize size) {
    ScreenImage image;
    image.resize(size);
    for (int row = 0; row < size.rows; ++row)
        for (int col = 0; col < size.cols; ++col)
            image.at(col, row) =
                Cell{static_cast<std::uint8_t>(col), static_cast<std::uint8_t>(row)};
    image.cursor_style = CursorStyle::hidden;
    return image;
}

struct Step {
    std::optional<CellPosition> cursor;   // shown there, or hidden
    std::optional<CellPosition> pointer;  // drawn there, or not
    CellPosition origin;                  // where the view is afterwards
};

struct FollowCase {
    const char* name;
    ScreenSize screen;
    TerminalSize terminal;
    std::vector<Step> steps;
};

class ScreenViewFollows : public testing::TestWithParam<FollowCase> {};

TEST_P(ScreenViewFollows, TheCursorAndThePointer) {
    const FollowCase& c = GetParam();
    ScreenView view;
    ScreenImage full = labelled(c.screen), cut;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        const Step& step = c.steps[i];
        SCOPED_TRACE("step " + std::to_string(i));
        full.cursor = step.cursor.value_or(CellPosition{0, 0});
        full.cursor_style = step.cursor ? CursorStyle::underline : CursorStyle::hidden;
        full.pointer = step.pointer;
        const ScreenImage& shown = view.show(full, c.terminal, cut);
        EXPECT_EQ(view.origin(), step.origin);
        const ScreenSize size{std::min(c.terminal.cols, c.screen.cols),
                              std::min(c.terminal.rows, c.screen.rows)};
        ASSERT_EQ(shown.size, size);
        EXPECT_EQ(shown.at(0, 0), full.at(step.origin.col, step.origin.row));
        EXPECT_EQ(shown.at(size.cols - 1, size.rows - 1),
                  full.at(step.origin.col + size.cols - 1, step.origin.row + size.rows - 1));
    }
}

constexpr ScreenSize k80x50{80, 50};
constexpr ScreenSize k80x25{80, 25};

INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenViewFollows,
    testing::Values(
        FollowCase{"whole_screen_fits", k80x25, {100, 30}, {{CellPosition{79, 24}, {}, {0, 0}}}},
        FollowCase{"top_left_first_and_stays_put",
                   k80x50,
                   {80, 25},
                   {{{}, {}, {0, 0}}, {CellPosition{10, 20}, {}, {0, 0}}, {{}, {}, {0, 0}}}},
        FollowCase{"cursor_down_and_back_up",
                   k80x50,
                   {80, 25},
                   {{CellPosition{0, 30}, {}, {0, 6}},
                    {CellPosition{0, 49}, {}, {0, 25}},
                    {CellPosition{0, 40}, {}, {0, 25}},
                    {CellPosition{0, 10}, {}, {0, 10}}}},
        FollowCase{"hidden_cursor_is_not_followed",
                   k80x50,
                   {80, 25},
                   {{{}, {}, {0, 0}}, {std::nullopt, {}, {0, 0}}}},
        FollowCase{"pointer_on_the_last_row_pushes_a_row",
                   k80x25,
                   {80, 24},
                   {{{}, CellPosition{40, 23}, {0, 1}},
                    {{}, CellPosition{40, 24}, {0, 1}},
                    {{}, CellPosition{40, 1}, {0, 0}}}},
        FollowCase{"columns_follow_too",
                   k80x25,
                   {60, 25},
                   {{CellPosition{70, 3}, {}, {11, 0}}, {{}, CellPosition{5, 3}, {5, 0}}}},
        FollowCase{"what_moved_last_wins",
                   k80x50,
                   {80, 25},
                   {{CellPosition{0, 45}, CellPosition{0, 3}, {0, 3}},
                    {CellPosition{0, 46}, CellPosition{0, 3}, {0, 22}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenView, CutsTheCursorAndPointerIntoTheViewAndHidesACursorOutOfIt) {
    ScreenView view;
    ScreenImage full = labelled(k80x50), shown;
    full.cursor = {7, 30};
    full.cursor_style = CursorStyle::block;
    full.pointer = CellPosition{3, 31};
    view.show(full, {80, 25}, shown);
    EXPECT_EQ(view.origin(), (CellPosition{0, 7}));
    EXPECT_EQ(shown.cursor, (CellPosition{7, 23}));
    EXPECT_EQ(shown.cursor_style, CursorStyle::block);
    EXPECT_EQ(shown.pointer, (CellPosition{3, 24}));
    // The pointer goes to the top: the view with it, and the cursor drops out of the view.
    full.pointer = CellPosition{3, 0};
    view.show(full, {80, 25}, shown);
    EXPECT_EQ(view.origin(), (CellPosition{0, 0}));
    EXPECT_EQ(shown.cursor_style, CursorStyle::hidden);
    EXPECT_EQ(shown.pointer, (CellPosition{3, 0}));
}

TEST(ScreenView, AScreenWhollyInViewIsShownAsItIsWithoutACopy) {
    ScreenView view;
    ScreenImage full = labelled(k80x25), cut;
    EXPECT_EQ(&view.show(full, {80, 25}, cut), &full);
    EXPECT_EQ(&view.show(full, {120, 40}, cut), &full);
    EXPECT_EQ(&view.show(full, {80, 24}, cut), &cut);
}

TEST(ScreenView, MapsMouseReportsThroughTheViewOntoTheScreen) {
    ScreenView view;
    ScreenImage full = labelled(k80x50), shown;
    EXPECT_EQ(view.to_screen(MouseEvent{8 * 5, 8 * 6, 1}), (MouseEvent{8 * 5, 8 * 6, 1}));
    full.cursor = {0, 40};
    full.cursor_style = CursorStyle::underline;
    view.show(full, {80, 25}, shown);
    ASSERT_EQ(view.origin(), (CellPosition{0, 16}));
    EXPECT_EQ(view.to_screen(MouseEvent{8 * 5, 8 * 6, 1}), (MouseEvent{8 * 5, 8 * 22, 1}));
    // Past the screen's last column (a terminal wider than it): on the last one.
    EXPECT_EQ(view.to_screen(MouseEvent{8 * 90, 0, 0}), (MouseEvent{8 * 79, 8 * 16, 0}));
}

TEST(ScreenView, AScreenOfANewSizeStartsAtTheTopLeft) {
    ScreenView view;
    ScreenImage full = labelled(k80x50), shown;
    full.cursor = {0, 49};
    full.cursor_style = CursorStyle::underline;
    view.show(full, {80, 25}, shown);
    ASSERT_EQ(view.origin(), (CellPosition{0, 25}));
    ScreenImage small = labelled(k80x25);
    view.show(small, {80, 24}, shown);
    EXPECT_EQ(view.origin(), (CellPosition{0, 0}));
    EXPECT_EQ(shown.size, (ScreenSize{80, 24}));
}

}  // namespace
}  // namespace pickwell::console::terminal
