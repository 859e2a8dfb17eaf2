#include <gtest/gtest.h>

#include <string>

#include <pickwell/classic.h>

namespace {

void handler_a(char) {}

item three_items[] = {
    {" First ", 'F', FALSE}, {" Second option ", 'S', FALSE}, {" Third ", 'T', FALSE}};

item with_dividers[] = {{"Alpha", 'A', FALSE}, {"-", '-', FALSE},     {"Beta", 'B', FALSE},
                        {"-", '-', FALSE},     {"Gamma", 'G', FALSE}, {"-", '-', FALSE},
                        {"Delta", 'D', FALSE}};

menu make_three(Orientation orient = VERT) {
    return menu(4, 6, 3, three_items, orient, handler_a);
}

TEST(MenuConstruction, VerticalDefaults) {
    const menu m(4, 6, 3, three_items, VERT, handler_a);
    EXPECT_EQ(m.left, 4);
    EXPECT_EQ(m.top, 6);
    EXPECT_EQ(m.num_items, 3);
    EXPECT_EQ(m.back_color, 7);
    EXPECT_EQ(m.text_color, 0);
    EXPECT_EQ(m.border_color, 0);
    EXPECT_EQ(m.hotkey_color, 4);
    EXPECT_EQ(m.bar_color, 2);
    EXPECT_EQ(m.inactive_text_color, 8);
    EXPECT_EQ(m.shadow, ON);
    EXPECT_EQ(m.orientation, VERT);
    EXPECT_EQ(m.lr_arrows, OFF);
    EXPECT_EQ(m.border_style, 1);
    EXPECT_EQ(m.outerwidth, 2);
    EXPECT_EQ(m.startpos, 0);
    EXPECT_EQ(m.opened, FALSE);
    EXPECT_EQ(m.initialized, FALSE);
    EXPECT_EQ(m.handler, &handler_a);
}

TEST(MenuConstruction, HorizontalDefaultsDifferOnlyInFrameAndShadow) {
    const menu m(1, 1, 3, three_items, HORZ, nullptr);
    EXPECT_EQ(m.shadow, OFF);
    EXPECT_EQ(m.border_style, 0);
    EXPECT_EQ(m.outerwidth, 0);
    EXPECT_EQ(m.orientation, HORZ);
    EXPECT_EQ(m.handler, nullptr);
    EXPECT_EQ(m.back_color, 7);
}

TEST(MenuConstruction, CopiesTheTableAndMarksEveryItemActive) {
    menu m(1, 1, 3, three_items, VERT, nullptr);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(m.i_list[k].active, TRUE) << k;
        EXPECT_EQ(m.i_list[k].name, three_items[k].name) << k;
        EXPECT_EQ(m.i_list[k].hotkey, three_items[k].hotkey) << k;
    }
    EXPECT_NE(m.i_list, three_items);
    m.makeinactive('S');
    EXPECT_EQ(three_items[1].active, FALSE);
    m.makeactive('S');
    EXPECT_EQ(three_items[1].active, FALSE) << "the program's table is never changed";
}

struct HotkeyCase {
    const char* name;
    char hotkey;
    int offset;
};

class HotkeyLetter : public ::testing::TestWithParam<HotkeyCase> {};

TEST_P(HotkeyLetter, IsTheFirstExactOccurrence) {
    item table[] = {{GetParam().name, GetParam().hotkey, FALSE}};
    const menu m(1, 1, 1, table, VERT, nullptr);
    EXPECT_EQ(m.hotpos[0], GetParam().offset);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, HotkeyLetter,
    ::testing::Values(HotkeyCase{" Outerwidth", 'O', 1}, HotkeyCase{" THICK ", 'K', 5},
                      HotkeyCase{" Shadow on ", 'n', 9}, HotkeyCase{" Black ", 'k', 5},
                      HotkeyCase{" Lightgreen ", 'e', 8}, HotkeyCase{"Option 2", '2', 7},
                      HotkeyCase{"Exit", 'E', 0}, HotkeyCase{"-", '-', 0},
                      // A hotkey missing from its name has no letter to draw.
                      HotkeyCase{"Quit", 'x', -1}, HotkeyCase{"quit", 'Q', -1}));

struct ColorCase {
    int args[6];
    int expected[6];  // text, border, back, hotkey, bar, inactive text
};

class SetColors : public ::testing::TestWithParam<ColorCase> {};

TEST_P(SetColors, ReplacesEachNonNegativeArgument) {
    menu m = make_three();
    const auto& a = GetParam().args;
    m.setcolors(a[0], a[1], a[2], a[3], a[4], a[5]);
    const int actual[6] = {m.text_color,   m.border_color, m.back_color,
                           m.hotkey_color, m.bar_color,    m.inactive_text_color};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(actual[k], GetParam().expected[k]) << k;
}

INSTANTIATE_TEST_SUITE_P(Cases, SetColors,
                         ::testing::Values(ColorCase{{-1, -1, -1, -1, -1, -1}, {0, 0, 7, 4, 2, 8}},
                                           ColorCase{{-1, 4, -1, -1, -1, -1}, {0, 4, 7, 4, 2, 8}},
                                           ColorCase{{15, 14, 1, 12, 3, 9}, {15, 14, 1, 12, 3, 9}},
                                           ColorCase{{0, -5, 20, -1, 0, -1}, {0, 0, 20, 4, 0, 8}}));

TEST(MenuSettings, BorderStyleOutsideZeroToTwoIsIgnored) {
    menu m = make_three();
    m.setborderstyle(3);
    EXPECT_EQ(m.border_style, 1);
    m.setborderstyle(-1);
    EXPECT_EQ(m.border_style, 1);
    m.setborderstyle(2);
    EXPECT_EQ(m.border_style, 2);
    m.setborderstyle(0);
    EXPECT_EQ(m.border_style, 0);
}

TEST(MenuSettings, OpenPositionFollowsAKnownHotkeyOnly) {
    menu m = make_three();
    m.setopenpos('T');
    EXPECT_EQ(m.startpos, 2);
    m.setopenpos('Z');
    EXPECT_EQ(m.startpos, 2);
    m.setopenpos('f');
    EXPECT_EQ(m.startpos, 2) << "the search does not fold case";
}

TEST(MenuSettings, ActiveFlagsChangeOnlyTheFirstExactMatch) {
    menu m(1, 1, 7, with_dividers, VERT, nullptr);
    m.makeinactive('-');
    EXPECT_EQ(m.i_list[1].active, FALSE);
    EXPECT_EQ(m.i_list[3].active, TRUE);
    EXPECT_EQ(m.i_list[5].active, TRUE);
    m.makeinactive('G');
    m.makeactive('g');
    EXPECT_EQ(m.i_list[4].active, FALSE);
    m.makeactive('G');
    EXPECT_EQ(m.i_list[4].active, TRUE);
}

TEST(MenuSettings, ShadowAndArrowSwitches) {
    menu m = make_three(HORZ);
    m.shadowon();
    EXPECT_EQ(m.shadow, ON);
    m.shadowoff();
    EXPECT_EQ(m.shadow, OFF);
    m.setlr_arrows(ON);
    EXPECT_EQ(m.lr_arrows, ON);
}

TEST(MenuSettings, CurrentPositionIsReportedAsItsHotkey) {
    menu m = make_three();
    m.current_pos = 1;
    EXPECT_EQ(m.getcurrentpos(), 'S');
    m.right = 30;
    m.bottom = 12;
    EXPECT_EQ(m.getrightcoord(), 30);
    EXPECT_EQ(m.getbottomcoord(), 12);
    EXPECT_EQ(m.isopened(), 0);
}

TEST(MenuConstruction, MenuWithoutItemsHasNothingToFind) {
    menu m(1, 1, 0, nullptr, HORZ, nullptr);
    EXPECT_EQ(m.num_items, 0);
    EXPECT_EQ(m.getcurrentpos(), '\0');
    m.makeactive('A');
    m.setopenpos('A');
    EXPECT_EQ(m.startpos, 0);
}

}  // namespace
