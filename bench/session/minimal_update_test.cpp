#include "bench/session/minimal_update.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace bench {
namespace {

VtCell pen(int fg, int bg, bool bold = false) {
    VtCell cell;
    cell.fg = fg;
    cell.bg = bg;
    cell.bold = bold;
    return cell;
}

TEST(CursorMoveBytes, TakesTheShortestForm) {
    EXPECT_EQ(cursor_move_bytes({10, 5}, {1, 6}, 80), 2u);   // CR LF
    EXPECT_EQ(cursor_move_bytes({10, 5}, {11, 5}, 80), 3u);  // CSI C
    EXPECT_EQ(cursor_move_bytes({10, 5}, {8, 5}, 80), 2u);   // BS BS
    EXPECT_EQ(cursor_move_bytes({1, 1}, {9, 1}, 80), 1u);    // HT
    EXPECT_EQ(cursor_move_bytes({5, 5}, {5, 4}, 80), 2u);    // ESC M
    EXPECT_EQ(cursor_move_bytes({3, 7}, {40, 20}, 80), 8u);  // CSI 20;40H
    EXPECT_EQ(cursor_move_bytes({3, 7}, {1, 20}, 80), 5u);   // CSI 13E
    EXPECT_EQ(cursor_move_bytes({80, 3}, {80, 3}, 80), 0u);
}

TEST(CursorMoveBytes, FromAColumnNotKnownNamesTheColumn) {
    EXPECT_EQ(unknown_column_move_bytes(5, {1, 5}), 1u);    // CR
    EXPECT_EQ(unknown_column_move_bytes(5, {1, 6}), 2u);    // CR LF
    EXPECT_EQ(unknown_column_move_bytes(5, {30, 5}), 5u);   // CSI 30G
    EXPECT_EQ(unknown_column_move_bytes(5, {30, 6}), 6u);   // LF CSI 30G
    EXPECT_EQ(unknown_column_move_bytes(5, {1, 9}), 4u);    // CSI 4E
    EXPECT_EQ(unknown_column_move_bytes(5, {30, 20}), 8u);  // CSI 20;30H
}

TEST(PenChangeBytes, NamesWhatDiffersOrResets) {
    EXPECT_EQ(pen_change_bytes(pen(1, 2), pen(1, 2)), 0u);
    EXPECT_EQ(pen_change_bytes(pen(1, 2), pen(3, 2)), 5u);   // CSI 33m
    EXPECT_EQ(pen_change_bytes(pen(1, 2), pen(3, 12)), 9u);  // CSI 33;104m
    EXPECT_EQ(pen_change_bytes(pen(1, 2, true),
                               pen(testing_support::kDefaultColor, testing_support::kDefaultColor)),
              3u);  // CSI m
    EXPECT_EQ(pen_change_bytes(pen(1, 2, true), pen(1, testing_support::kDefaultColor)),
              6u);  // CSI ;31m
}

// The emulator's states before and after `update`, from a screen that shows `setup`.
std::pair<ScreenState, ScreenState> change(const std::string& setup, const std::string& update) {
    VtScreen screen(80, 25);
    screen.feed(setup);
    ScreenState before = ScreenState::of(screen);
    screen.feed(update);
    return {std::move(before), ScreenState::of(screen)};
}

TEST(MinimalUpdateBytes, MatchesAnOptimalUpdateAndUndercutsAWastefulOne) {
    // The bar on row 11, the cursor after it and the pen still in the bar's colours.
    const std::string setup =
        "\x1b[?25l\x1b[37;44m\x1b[2J\x1b[10;30H Option 1 \x1b[11;30H\x1b[30;47m Option 2 ";
    // The bar moves up: RI and CUB to row 10, its glyphs in the pen as it is, LF and CUB to
    // row 11, one attribute change, its glyphs.
    const std::string optimal = "\x1bM\x1b[10D Option 1 \n\x1b[10D\x1b[37;44m Option 2 ";
    const auto [before, after] = change(setup, optimal);
    EXPECT_EQ(changed_cells(before, after), 20u);
    EXPECT_EQ(minimal_update_bytes(before, after), optimal.size());

    const std::string wasteful =
        "\x1b[0m\x1b[10;30H\x1b[0;30;47m Option 1 \x1b[0m\x1b[11;30H\x1b[0;37;44m Option 2 ";
    const auto [before2, after2] = change(setup, wasteful);
    EXPECT_EQ(minimal_update_bytes(before2, after2), optimal.size());
}

TEST(MinimalUpdateBytes, RewritesUnchangedCellsWhenThatIsShorterThanAMove) {
    // "abc" becomes "xbz": writing b again (1 byte) beats skipping it (CSI C, 3 bytes).
    const auto [before, after] = change("\x1b[Habc\x1b[H", "xbz");
    EXPECT_EQ(changed_cells(before, after), 2u);
    EXPECT_EQ(minimal_update_bytes(before, after), 3u);
}

TEST(MinimalUpdateBytes, MovesTheVisibleCursorBackButNotAHiddenOne) {
    const auto [before, after] = change("\x1b[5;5H", "\x1b[5;5HX\x1b[5;5H");
    EXPECT_EQ(minimal_update_bytes(before, after), 2u);  // X, then BS
    const auto [hidden_before, hidden_after] = change("\x1b[?25l\x1b[5;5H", "X\x1b[5;5H");
    EXPECT_EQ(minimal_update_bytes(hidden_before, hidden_after), 1u);
    EXPECT_EQ(minimal_update_bytes(after, after), 0u);
}

struct EraseCase {
    std::string name;
    std::string setup;
    std::string update;
    std::size_t minimum;
};

class MinimalUpdateErasing : public testing::TestWithParam<EraseCase> {};

// From a screen of gray blanks with the cursor hidden and the attributes 37;40 in force.
TEST_P(MinimalUpdateErasing, TakesTheCheapestErase) {
    const std::string gray = "\x1b[?25l\x1b[37;40m\x1b[2J";
    const auto [before, after] = change(gray + GetParam().setup, GetParam().update);
    EXPECT_EQ(minimal_update_bytes(before, after), GetParam().minimum);
}

INSTANTIATE_TEST_SUITE_P(Cases, MinimalUpdateErasing,
                         testing::Values(
                             // SGR 44 and ED.
                             EraseCase{"whole_screen", "", "\x1b[44m\x1b[2J", 5 + 4},
                             // CUP, SGR 44 and EL.
                             EraseCase{"row_end", "", "\x1b[6;41H\x1b[44m\x1b[K", 7 + 5 + 3},
                             // CUP, SGR 44, ECH 20, CUF 20 and the glyph.
                             EraseCase{"gap_then_text", "", "\x1b[6;11H\x1b[44m\x1b[20X\x1b[20CA",
                                       7 + 5 + 5 + 5 + 1},
                             // Four blanks take fewer bytes than any erase and a move past them.
                             EraseCase{"short_gap", "", "\x1b[6;11H\x1b[44m    A", 7 + 5 + 5},
                             // Blanks that change only their foreground look the same.
                             EraseCase{"foreground_of_blanks", "", "\x1b[31m\x1b[H\x1b[2K", 0},
                             // Text over a cleared screen: ED, then only the text.
                             EraseCase{"text_after_clearing", "\x1b[HXXXXXXXXXX\x1b[5;1HYYYYYYYYYY",
                                       "\x1b[44m\x1b[2J\x1b[3;3Hhi", 5 + 4 + 6 + 2}),
                         [](const auto& info) { return info.param.name; });

// A row written on a blank screen, the cursor hidden: `update` is an optimal way to write it.
struct RowCase {
    std::string name;
    std::string update;
    friend void PrintTo(const RowCase& c, std::ostream* out) { *out << c.name; }
};

class MinimalUpdateOfARow : public testing::TestWithParam<RowCase> {};

TEST_P(MinimalUpdateOfARow, TakesAsManyBytesAsItsOptimalUpdate) {
    const auto [before, after] = change("\x1b[?25l\x1b[H", GetParam().update);
    EXPECT_EQ(minimal_update_bytes(before, after), GetParam().update.size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MinimalUpdateOfARow,
    testing::Values(
        // CUP and the text.
        RowCase{"ascii", "\x1b[3;15Habc"},
        // The PC's own characters, ambiguous in width or not, are one cell each: no move.
        RowCase{"code_page_437", "\x1b[3;15H\u2500\u2502\u00e9b"},
        // A wide character is written whole, its right half with it; the column after it is
        // not known, so the next cell is reached by CHA.
        RowCase{"wide", "\x1b[3;15H\u6d4b\x1b[17Ga"},
        RowCase{"wide_at_the_end", "\x1b[3;15H\u6d4b"},
        // From a column not known to the next row's first cell: CR LF.
        RowCase{"wide_then_next_row", "\x1b[3;15H\u6d4b\r\nx"},
        // A character with a combining mark is one cell, its bytes all written, then CHA.
        RowCase{"combining", "\x1b[3;15He\u0301\x1b[16Gb"},
        // Any other character beyond code page 437, one cell wide or not, is followed so too.
        RowCase{"beyond_code_page_437", "\x1b[3;15H\u0436\x1b[16Gb"}),
    [](const auto& info) { return info.param.name; });

TEST(MinimalUpdateBytes, MovesAVisibleCursorBackFromAColumnNotKnown) {
    const auto [before, after] = change("\x1b[H", "\x1b[3;15H\u6d4b\x1b[17G");
    EXPECT_EQ(after.cursor, (VtScreen::Position{17, 3}));
    EXPECT_EQ(minimal_update_bytes(before, after), 7u + 3u + 5u);
}

}  // namespace
}  // namespace bench
