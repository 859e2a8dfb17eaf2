#include <pickwell/menu_error.h>
#include <pickwell/screen.h>

#include <gtest/gtest.h>

#include <climits>

#include "tests/library/fixture.h"

namespace {

using ScreenTest = library_tests::MenuTest;

TEST_F(ScreenTest, DrawsUtf8InCellsAndReadsItBack) {
    EXPECT_EQ(
        pickwell::draw_text({5, 3}, "Crème brûlée", pickwell::Color::yellow, pickwell::Color::blue),
        12);
    EXPECT_EQ(library_tests::text_at(3, 5, 16),
              "Cr\x8Ame br\x96l\x82"
              "e");
    EXPECT_EQ(library_tests::attr_at(5, 3), library_tests::attr(14, 1));
    EXPECT_EQ(pickwell::screen_text({5, 3}, 12), "Crème brûlée");
}

TEST_F(ScreenTest, TextPastTheRightEdgeIsCutOff) {
    EXPECT_EQ(
        pickwell::draw_text({78, 1}, "abcdef", pickwell::Color::white, pickwell::Color::black), 3);
    EXPECT_EQ(pickwell::screen_text({78, 1}, 10), "abc");
    EXPECT_EQ(pickwell::draw_text({1, 26}, "below", pickwell::Color::white, pickwell::Color::black),
              0);
    for (const pickwell::Cell far_away : {pickwell::Cell{INT_MAX, INT_MAX},
                                          pickwell::Cell{INT_MIN, 1}, pickwell::Cell{1, INT_MIN}}) {
        EXPECT_EQ(
            pickwell::draw_text(far_away, "x", pickwell::Color::white, pickwell::Color::black), 0);
        EXPECT_EQ(pickwell::screen_text(far_away, INT_MAX), "");
    }
}

TEST_F(ScreenTest, FillScreenBlanksEveryCell) {
    pickwell::draw_text({1, 1}, "x", pickwell::Color::white, pickwell::Color::black);
    pickwell::fill_screen(pickwell::Color::cyan);
    EXPECT_EQ(library_tests::text_at(1, 1, 3), "   ");
    EXPECT_EQ(library_tests::attr_at(80, 25) >> 4, 3);
}

// One rule for the screen and the menus: a light colour is no background colour.
TEST_F(ScreenTest, ALightBackgroundIsRefusedAsMenusRefuseIt) {
    const auto before = library_tests::screen();
    try {
        pickwell::draw_text({1, 1}, "x", pickwell::Color::white, pickwell::Color::light_blue);
        ADD_FAILURE() << "draw_text took a light background";
    } catch (const pickwell::MenuError& e) {
        EXPECT_EQ(e.problem(), pickwell::MenuProblem::light_background);
        EXPECT_NE(std::string(e.what()).find("light_blue"), std::string::npos) << e.what();
    }
    EXPECT_THROW(pickwell::fill_screen(pickwell::Color::yellow), pickwell::MenuError);
    EXPECT_EQ(library_tests::screen(), before);
}

}  // namespace
