#include "hosts/terminal/cursor_motion.h"

#include <gtest/gtest.h>

namespace pickwell::console::terminal {
namespace {

struct MoveCase {
    TerminalCursor from;
    int col;
    int row;
    std::optional<std::string> rewrite;
    std::string expected;
};

class CursorMove : public testing::TestWithParam<MoveCase> {};

TEST_P(CursorMove, TakesTheShortestWay) {
    const MoveCase& c = GetParam();
    std::string out;
    append_cursor_move(out, c.from, c.col, c.row, c.rewrite);
    EXPECT_EQ(out, c.expected);
}

const TerminalCursor kUnknown{};

INSTANTIATE_TEST_SUITE_P(
    Moves, CursorMove,
    testing::Values(MoveCase{kUnknown, 0, 0, {}, "\x1b[H"}, MoveCase{kUnknown, 0, 4, {}, "\x1b[5H"},
                    MoveCase{kUnknown, 10, 5, {}, "\x1b[6;11H"}, MoveCase{{3, 5}, 3, 5, {}, ""},
                    MoveCase{{3, 5}, 4, 5, {}, "\x1b[C"}, MoveCase{{3, 5}, 9, 5, {}, "\x1b[6C"},
                    MoveCase{{3, 5}, 2, 5, {}, "\b"}, MoveCase{{9, 5}, 3, 5, {}, "\x1b[6D"},
                    MoveCase{{9, 5}, 0, 5, {}, "\r"},
                    // Rewriting the cells in between wins while it is shorter than CUF.
                    MoveCase{{3, 5}, 5, 5, "ab", "ab"}, MoveCase{{3, 5}, 8, 5, "abcde", "\x1b[5C"},
                    // The row is known but the column is not (after the last column was written).
                    MoveCase{{std::nullopt, 5}, 0, 6, {}, "\n\r"},
                    MoveCase{{std::nullopt, 5}, 20, 5, {}, "\x1b[21G"},
                    MoveCase{{7, 5}, 7, 6, {}, "\n"}, MoveCase{{7, 5}, 7, 4, {}, "\x1bM"},
                    MoveCase{{7, 5}, 7, 2, {}, "\x1b[3A"}, MoveCase{{7, 5}, 9, 6, " x", "\n x"},
                    // Far moves go absolute.
                    MoveCase{{70, 2}, 3, 20, {}, "\x1b[21;4H"},
                    MoveCase{{0, 20}, 0, 2, {}, "\x1b[3H"}));

}  // namespace
}  // namespace pickwell::console::terminal
