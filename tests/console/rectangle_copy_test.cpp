// gettext, puttext and movetext: absolute inclusive rectangles, two bytes per cell, and nothing
// copied when a rectangle leaves the screen or is inverted.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include <pickwell/conio.h>

#include "tests/console/console_fixture.h"

namespace console_test {
namespace {

class RectangleCopyTest : public ConsoleTest {
  protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        fill_screen_with_pattern();
    }
};

TEST_F(RectangleCopyTest, GettextCopiesRowByRowCharacterFirst) {
    std::vector<std::uint8_t> buffer(2 * 4 * 3 + 2, 0xEE);
    EXPECT_EQ(gettext(3, 2, 6, 4, buffer.data()), 1);
    std::size_t i = 0;
    for (int row = 2; row <= 4; ++row) {
        for (int col = 3; col <= 6; ++col) {
            EXPECT_EQ(buffer[i++], pattern_char(col, row));
            EXPECT_EQ(buffer[i++], pattern_attr(col, row));
        }
    }
    EXPECT_EQ(buffer[i], 0xEE) << "written past the rectangle's cells";
}

TEST_F(RectangleCopyTest, PuttextWritesExactlyTheRectangle) {
    std::vector<std::uint8_t> buffer;
    for (int i = 0; i < 6; ++i) {
        buffer.push_back(static_cast<std::uint8_t>('a' + i));
        buffer.push_back(0x4F);
    }
    Snapshot expected = snapshot();
    for (int i = 0; i < 6; ++i)
        cell_of(expected, 78 + i % 3, 24 + i / 3) = {static_cast<std::uint8_t>('a' + i), 0x4F};
    EXPECT_EQ(puttext(78, 24, 80, 25, buffer.data()), 1);
    EXPECT_EQ(snapshot(), expected);
}

struct Rect {
    int left, top, right, bottom;
};

class OffScreenTest : public RectangleCopyTest, public ::testing::WithParamInterface<Rect> {};

TEST_P(OffScreenTest, CopiesNothing) {
    const Rect r = GetParam();
    const Snapshot before = snapshot();
    std::vector<std::uint8_t> buffer(2 * 80 * 25, 0xEE);
    EXPECT_EQ(gettext(r.left, r.top, r.right, r.bottom, buffer.data()), 0);
    EXPECT_EQ(buffer, std::vector<std::uint8_t>(2 * 80 * 25, 0xEE));
    EXPECT_EQ(puttext(r.left, r.top, r.right, r.bottom, buffer.data()), 0);
    EXPECT_EQ(movetext(r.left, r.top, r.right, r.bottom, 1, 1), 0);
    EXPECT_EQ(snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, OffScreenTest,
                         ::testing::Values(Rect{0, 1, 5, 5}, Rect{1, 0, 5, 5}, Rect{76, 1, 81, 5},
                                           Rect{1, 22, 5, 26}, Rect{6, 1, 5, 5}, Rect{1, 6, 5, 5},
                                           Rect{-10, -10, -5, -5}, Rect{81, 26, 90, 30}));

struct MoveCase {
    const char* name;
    int destleft, desttop;
};

class MovetextTest : public RectangleCopyTest, public ::testing::WithParamInterface<MoveCase> {};

// The source is columns 10-20, rows 5-10; every case but the last overlaps it.
TEST_P(MovetextTest, CopiesTheSourceAsItWasBeforeTheMove) {
    const MoveCase c = GetParam();
    const Snapshot before = snapshot();
    Snapshot expected = before;
    for (int row = 5; row <= 10; ++row)
        for (int col = 10; col <= 20; ++col)
            cell_of(expected, c.destleft + col - 10, c.desttop + row - 5) =
                cell_of(before, col, row);
    EXPECT_EQ(movetext(10, 5, 20, 10, c.destleft, c.desttop), 1);
    EXPECT_EQ(snapshot(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, MovetextTest,
                         ::testing::Values(MoveCase{"right", 12, 5}, MoveCase{"left", 8, 5},
                                           MoveCase{"down", 10, 7}, MoveCase{"up", 10, 3},
                                           MoveCase{"down_right", 12, 7}, MoveCase{"up_left", 8, 3},
                                           MoveCase{"up_right", 13, 2}, MoveCase{"down_left", 7, 8},
                                           MoveCase{"onto_itself", 10, 5},
                                           MoveCase{"apart", 60, 18}),
                         [](const auto& info) { return std::string(info.param.name); });

class MovetextOffScreenTest : public RectangleCopyTest,
                              public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MovetextOffScreenTest, DestinationLeavingTheScreenCopiesNothing) {
    const MoveCase c = GetParam();
    const Snapshot before = snapshot();
    EXPECT_EQ(movetext(10, 5, 20, 10, c.destleft, c.desttop), 0);
    EXPECT_EQ(snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MovetextOffScreenTest,
    ::testing::Values(MoveCase{"past_right", 71, 5}, MoveCase{"past_bottom", 10, 21},
                      MoveCase{"before_left", 0, 5}, MoveCase{"above_top", 10, 0},
                      MoveCase{"far_away", 30000, -30000}, MoveCase{"int_max", INT_MAX, INT_MAX},
                      MoveCase{"int_min", INT_MIN, INT_MIN}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace console_test
