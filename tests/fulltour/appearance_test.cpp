// The Options menus changing the sample menu on the screen: border style, outer width, shadow
// and colours, with the choices that each setting makes unavailable.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/fulltour/fulltour_session.h"

namespace {

using namespace fulltour_testing;

constexpr pickwell::console::Cell kBlueBlank{' ', attr(7, kScreenBack)};
constexpr std::uint8_t kShadowAttr = attr(8, 0);

// Every appearance change ends with all pull-downs closed and the bar without highlight.
void expect_back_at_the_bar() {
    EXPECT_EQ(stack_depth(), 1);
    EXPECT_TRUE(bar_without_highlight());
    EXPECT_TRUE(fulltour::samplemenu.isopened());
}

// Opens Options with ALT, then types `keys_typed`.
void through_options(HeadlessHost& host, const std::string& keys_typed) {
    host.push(keys::alt_tap());
    host.push(keys::text("O" + keys_typed));
}

struct BorderCase {
    const char* choices;  // one Border style hotkey after another
    int style;
    std::uint8_t corner;  // top-left, at column 42 of row 13
    std::uint8_t side;    // at column 42 of row 14
    friend void PrintTo(const BorderCase& c, std::ostream* os) { *os << c.choices; }
};

class FulltourBorderStyle : public ::testing::TestWithParam<BorderCase> {};

TEST_P(FulltourBorderStyle, RedrawsTheSampleFrame) {
    run_session([c = GetParam()](HeadlessHost& host) {
        host.push(keys::alt_tap());
        for (const char* choice = c.choices; *choice != '\0'; ++choice)
            host.push(keys::text(std::string("OB") + *choice));
        host.checkpoint([c] {
            expect_back_at_the_bar();
            EXPECT_EQ(fulltour::samplemenu.border_style, c.style);
            EXPECT_EQ(char_at(42, 13), c.corner);
            EXPECT_EQ(char_at(42, 14), c.side);
            EXPECT_EQ(attr_at(42, 13) >> 4, kMenuBack);
            if (c.corner != ' ') {
                EXPECT_EQ(attr_at(42, 13), attr(0, kMenuBack));
            }
            EXPECT_EQ(text_at(14, 43, 56), " First option ");
        });
    });
}

INSTANTIATE_TEST_SUITE_P(Choices, FulltourBorderStyle,
                         ::testing::Values(BorderCase{"N", 0, ' ', ' '},
                                           BorderCase{"D", 2, 201, 186},
                                           BorderCase{"DS", 1, 218, 179}),
                         [](const auto& info) { return std::string(info.param.choices); });

struct WidthCase {
    const char* choices;  // one Outerwidth hotkey after another
    int right;
    int bottom;
    int frame_left;  // 0: no frame
    int first_item_row;
    friend void PrintTo(const WidthCase& c, std::ostream* os) { *os << c.choices; }
};

class FulltourOuterWidth : public ::testing::TestWithParam<WidthCase> {};

TEST_P(FulltourOuterWidth, ResizesTheSampleMenu) {
    run_session([c = GetParam()](HeadlessHost& host) {
        host.push(keys::alt_tap());
        for (const char* choice = c.choices; *choice != '\0'; ++choice)
            host.push(keys::text(std::string("OO") + *choice));
        host.checkpoint([c] {
            expect_back_at_the_bar();
            EXPECT_EQ(fulltour::samplemenu.right, c.right);
            EXPECT_EQ(fulltour::samplemenu.bottom, c.bottom);
            if (c.frame_left != 0) {
                EXPECT_EQ(char_at(c.frame_left, 13), 218);
            }
            const int item_left = c.frame_left == 0 ? 41 : c.frame_left + 1;
            EXPECT_EQ(text_at(c.first_item_row, item_left, item_left + 13), " First option ");
            // What the widest menu covered and this one does not is the blue screen again.
            for (int col = c.right + 3; col <= 61; ++col)
                EXPECT_EQ(cell_at(col, 13), kBlueBlank) << col;
            for (int row = c.bottom + 2; row <= 20; ++row)
                EXPECT_EQ(cell_at(50, row), kBlueBlank) << row;
        });
    });
}

INSTANTIATE_TEST_SUITE_P(Choices, FulltourOuterWidth,
                         ::testing::Values(WidthCase{"N", 55, 17, 0, 13},
                                           WidthCase{"T", 57, 19, 41, 14},
                                           WidthCase{"NK", 59, 19, 42, 14}),
                         [](const auto& info) { return std::string(info.param.choices); });

TEST(FulltourOuterWidth, NoneMakesTheFrameStylesUnavailable) {
    run_session([](HeadlessHost& host) {
        through_options(host, "ON");
        through_options(host, "B");
        host.checkpoint([] {
            EXPECT_EQ(innermost(), &fulltour::borderstylemenu);
            EXPECT_EQ(attr_at(19, 6), attr(8, kMenuBack));  // " SINGLE_LINE "
            EXPECT_EQ(attr_at(19, 7), attr(8, kMenuBack));  // " DOUBLE_LINE "
        });
        host.push(keys::text("SDsd"));
        host.push(clicks::at(20, 6));
        host.push(keys::enter());
        host.checkpoint([] {
            EXPECT_EQ(innermost(), &fulltour::borderstylemenu);
            EXPECT_EQ(fulltour::samplemenu.border_style, 1);
            EXPECT_EQ(attr_at(19, 6) >> 4, kBarBack);  // the click moved the highlight there
        });
        host.push(keys::esc());
        host.push(keys::esc());
        host.push(keys::text("OOT"));
        host.push(keys::text("OBD"));
        host.checkpoint([] {
            expect_back_at_the_bar();
            EXPECT_EQ(fulltour::samplemenu.border_style, 2);
            EXPECT_EQ(char_at(41, 13), 201);
        });
    });
}

TEST(FulltourShadow, TurnsTheSampleShadowOffAndOn) {
    run_session([](HeadlessHost& host) {
        through_options(host, "Sf");
        host.checkpoint([] {
            expect_back_at_the_bar();
            EXPECT_EQ(fulltour::samplemenu.shadow, OFF);
            for (int row = 14; row <= 20; ++row)
                EXPECT_EQ(cell_at(60, row), kBlueBlank) << row;
            EXPECT_EQ(cell_at(45, 20), kBlueBlank);
        });
        host.push(keys::text("OSN"));  // hotkeys match either case
        host.checkpoint([] {
            expect_back_at_the_bar();
            for (int row = 14; row <= 20; ++row)
                EXPECT_EQ(attr_at(61, row), kShadowAttr) << row;
            EXPECT_EQ(attr_at(45, 20), kShadowAttr);
        });
    });
}

struct ColorCase {
    char target;  // hotkey in coloritems
    char color;   // hotkey in COLORitems
    int col;      // a sample cell that shows the colour
    int row;
    std::uint8_t attribute;
    friend void PrintTo(const ColorCase& c, std::ostream* os) { *os << c.target << c.color; }
};

class FulltourColors : public ::testing::TestWithParam<ColorCase> {};

TEST_P(FulltourColors, RepaintTheSampleMenu) {
    run_session([c = GetParam()](HeadlessHost& host) {
        through_options(host, std::string("C") + c.target + c.color);
        host.checkpoint([c] {
            expect_back_at_the_bar();
            EXPECT_EQ(fulltour::selection, c.target);
            EXPECT_EQ(attr_at(c.col, c.row), c.attribute);
        });
    });
}

INSTANTIATE_TEST_SUITE_P(
    Targets, FulltourColors,
    ::testing::Values(ColorCase{'T', 'W', 45, 15, attr(15, kMenuBack)},  // Second option's text
                      ColorCase{'H', 'B', 44, 15, attr(1, kMenuBack)},   // its hotkey letter
                      ColorCase{'k', 'C', 45, 15, attr(0, 3)},
                      ColorCase{'B', 'R', 42, 13, attr(4, kMenuBack)},  // frame corner
                      ColorCase{'r', 'M', 45, 14, attr(0, 5)},          // First option, on the bar
                      ColorCase{'B', 'e', 42, 16, attr(10, kMenuBack)}),  // divider end
    [](const auto& info) {
        return std::string(1, info.param.target) + "_" + std::string(1, info.param.color);
    });

TEST(FulltourColors, InactiveTextIsStoredWithoutAVisibleChange) {
    run_session([](HeadlessHost& host) {
        const auto before = std::make_shared<Snapshot>();
        host.checkpoint([before] { *before = snapshot(); });
        through_options(host, "CIY");
        host.checkpoint([before] {
            EXPECT_EQ(fulltour::samplemenu.inactive_text_color, 14);
            // Blanks of the reopened menu may carry another foreground; nothing shows it.
            EXPECT_EQ(first_difference(snapshot(), *before, true), "");
        });
    });
}

TEST(FulltourColors, BackgroundTargetsOfferOnlyTheDarkColors) {
    run_session([](HeadlessHost& host) {
        through_options(host, "Ck");
        host.checkpoint([] {
            EXPECT_EQ(innermost(), &fulltour::COLORmenu);
            for (int row : {14, 15, 16, 17, 19, 20, 21, 22})  // Darkgray to White
                EXPECT_EQ(attr_at(36, row), attr(8, kMenuBack)) << row;
            EXPECT_EQ(attr_at(36, 5), attr(4, kMenuBack));  // Blue's hotkey letter
        });
        host.push(keys::text("WYa"));
        host.checkpoint([] {
            EXPECT_EQ(innermost(), &fulltour::COLORmenu);
            EXPECT_EQ(fulltour::samplemenu.back_color, kMenuBack);
        });
        host.push(keys::text("r"));  // Red, typed in lower case
        host.checkpoint([] {
            expect_back_at_the_bar();
            EXPECT_EQ(fulltour::samplemenu.back_color, 4);
        });
        host.push(keys::text("OCTW"));
        host.checkpoint([] {
            expect_back_at_the_bar();
            EXPECT_EQ(fulltour::samplemenu.text_color, 15);
        });
    });
}

}  // namespace
