// The stack of open menus and the dispatcher: activation of the bar, pull-downs opened by
// hotkey and by click, moving along the bar, Esc, and clicks on outer menus.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include <pickwell/scan_codes.h>

#include "tests/fulltour/fulltour_session.h"

namespace {

using namespace fulltour_testing;
using pickwell::console::InputEvent;

std::vector<InputEvent> concat(std::initializer_list<std::vector<InputEvent>> parts) {
    std::vector<InputEvent> events;
    for (const auto& part : parts)
        events.insert(events.end(), part.begin(), part.end());
    return events;
}

// The pull-down that belongs to each bar item.
txmenu& pull_down(const BarItem& bar_item) {
    switch (bar_item.hotkey) {
        case 'O':
            return fulltour::optionmenu;
        case 'E':
            return fulltour::exitmenu;
        default:
            return fulltour::helpmenu;
    }
}

void expect_only_pull_down(const BarItem& bar_item) {
    EXPECT_EQ(stack_depth(), 2);
    EXPECT_EQ(innermost(), &pull_down(bar_item));
    for (const BarItem& other : {kOptions, kExit, kHelp}) {
        EXPECT_EQ(pull_down(other).isopened(), other.hotkey == bar_item.hotkey) << other.hotkey;
        EXPECT_EQ(highlighted(other), other.hotkey == bar_item.hotkey) << other.hotkey;
    }
}

TEST(FulltourDispatch, KeysAreDroppedUntilTheBarIsActivated) {
    run_session([](HeadlessHost& host) {
        host.push(
            concat({keys::text("OoH"), keys::esc(), keys::enter(), keys::down(), keys::right()}));
        host.checkpoint([] {
            EXPECT_EQ(fulltour::topactive, 0);
            EXPECT_EQ(stack_depth(), 1);
            EXPECT_TRUE(bar_without_highlight());
        });
        host.push(keys::alt_tap());
        host.checkpoint([] {
            EXPECT_EQ(fulltour::topactive, 1);
            EXPECT_TRUE(highlighted(kOptions));
            EXPECT_EQ(stack_depth(), 1);
        });
        host.push(keys::enter());  // opens the highlighted item's pull-down
        host.checkpoint([] { expect_only_pull_down(kOptions); });
    });
}

// The hook sees the shift flags as they were before each key event.
TEST(FulltourDispatch, AltActivatesOnItsReleaseNotOnItsPress) {
    run_session([](HeadlessHost& host) {
        host.push(pickwell::console::KeyEvent{pickwell::console::scan::kAlt, false, false, 0});
        host.checkpoint([] {
            EXPECT_EQ(fulltour::topactive, 0);
            EXPECT_TRUE(bar_without_highlight());
        });
        host.push(pickwell::console::KeyEvent{pickwell::console::scan::kAlt, true, false, 0});
        host.checkpoint([] {
            EXPECT_EQ(fulltour::topactive, 1);
            EXPECT_TRUE(highlighted(kOptions));
        });
    });
}

struct Activation {
    const char* name;
    std::vector<InputEvent> events;
    friend void PrintTo(const Activation& c, std::ostream* os) { *os << c.name; }
};

class FulltourActivation : public ::testing::TestWithParam<Activation> {};

TEST_P(FulltourActivation, ShowsTheHighlightAndHandsTheNextKeyToTheBar) {
    run_session([events = GetParam().events](HeadlessHost& host) {
        host.push(events);
        host.checkpoint([] {
            EXPECT_EQ(fulltour::topactive, 1);
            EXPECT_TRUE(highlighted(kOptions));
            EXPECT_EQ(stack_depth(), 1);
        });
        host.push(keys::right());
        host.checkpoint([] {
            EXPECT_TRUE(highlighted(kExit));
            EXPECT_FALSE(highlighted(kOptions));
        });
        host.push(keys::text("h"));
        host.checkpoint([] { expect_only_pull_down(kHelp); });
    });
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FulltourActivation,
    ::testing::Values(Activation{"AltTap", keys::alt_tap()},
                      // Holding ALT repeats its make; one byte waits at a time.
                      Activation{"AltHeld", keys::alt_tap(5)},
                      // ALT+H reaches the bar as an extended key it does not use.
                      Activation{"AltWithLetter", keys::alt_with('h')}),
    [](const auto& info) { return std::string(info.param.name); });

struct OpeningOptions {
    const char* name;
    std::vector<InputEvent> events;
    friend void PrintTo(const OpeningOptions& c, std::ostream* os) { *os << c.name; }
};

class FulltourOptions : public ::testing::TestWithParam<OpeningOptions> {};

TEST_P(FulltourOptions, OpenBelowTheBar) {
    run_session([events = GetParam().events](HeadlessHost& host) {
        host.push(events);
        host.checkpoint([] {
            expect_only_pull_down(kOptions);
            EXPECT_EQ(fulltour::topactive, 1);
            EXPECT_EQ(text_at(2, 2, 16), "\xDA" + std::string(13, '\xC4') + "\xBF");
            EXPECT_EQ(text_at(3, 3, 15), " Outerwidth  ");
            EXPECT_EQ(text_at(6, 3, 15), " Colors      ");
            EXPECT_EQ(attr_at(3, 3) >> 4, kBarBack);
        });
    });
}

INSTANTIATE_TEST_SUITE_P(
    Ways, FulltourOptions,
    ::testing::Values(OpeningOptions{"Hotkey", concat({keys::alt_tap(), keys::text("o")})},
                      OpeningOptions{"ClickOnName", clicks::at(4, 1)},
                      OpeningOptions{"ClickOnTrailingBlank", clicks::at(kOptions.last, 1)}),
    [](const auto& info) { return std::string(info.param.name); });

struct ArrowMove {
    const char* name;
    BarItem from;
    std::vector<InputEvent> arrow;
    BarItem to;
    friend void PrintTo(const ArrowMove& c, std::ostream* os) { *os << c.name; }
};

class FulltourAlongTheBar : public ::testing::TestWithParam<ArrowMove> {};

TEST_P(FulltourAlongTheBar, ArrowOpensTheNeighbour) {
    run_session([move = GetParam()](HeadlessHost& host) {
        host.push(keys::alt_tap());
        host.push(keys::text(std::string(1, move.from.hotkey)));
        host.checkpoint([from = move.from] { expect_only_pull_down(from); });
        host.push(move.arrow);
        host.checkpoint([to = move.to] { expect_only_pull_down(to); });
    });
}

INSTANTIATE_TEST_SUITE_P(
    Moves, FulltourAlongTheBar,
    ::testing::Values(ArrowMove{"OptionsRight", kOptions, keys::right(), kExit},
                      ArrowMove{"ExitRight", kExit, keys::right(), kHelp},
                      ArrowMove{"HelpRightWraps", kHelp, keys::right(), kOptions},
                      ArrowMove{"OptionsLeftWraps", kOptions, keys::left(), kHelp},
                      ArrowMove{"HelpLeft", kHelp, keys::left(), kExit},
                      ArrowMove{"ExitLeft", kExit, keys::left(), kOptions}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FulltourDispatch, ArrowsInASubMenuStayThere) {
    run_session([](HeadlessHost& host) {
        host.push(concat({keys::alt_tap(), keys::text("OB"), keys::right(), keys::left()}));
        host.checkpoint([] {
            EXPECT_EQ(stack_depth(), 3);
            EXPECT_EQ(innermost(), &fulltour::borderstylemenu);
            EXPECT_TRUE(highlighted(kOptions));
        });
    });
}

TEST(FulltourDispatch, EscClosesOnlyTheInnermostMenu) {
    run_session([](HeadlessHost& host) {
        host.push(concat({keys::alt_tap(), keys::text("OC")}));
        host.checkpoint([] { EXPECT_EQ(stack_depth(), 3); });
        host.push(keys::esc());
        host.checkpoint([] {
            EXPECT_EQ(stack_depth(), 2);
            EXPECT_FALSE(fulltour::colormenu.isopened());
            EXPECT_TRUE(fulltour::optionmenu.isopened());
            // The parent keeps its highlight on the item that opened the sub-menu.
            EXPECT_EQ(attr_at(4, 6) >> 4, kBarBack);
            EXPECT_EQ(text_at(8, 16, 34), std::string(19, ' '));
        });
        host.push(keys::text("S"));  // the next key goes to the parent
        host.checkpoint([] { EXPECT_EQ(innermost(), &fulltour::shadowmenu); });
        host.push(concat({keys::esc(), keys::esc()}));
        host.checkpoint([] {
            EXPECT_EQ(stack_depth(), 1);
            EXPECT_TRUE(highlighted(kOptions));
        });
        host.push(keys::esc());
        host.checkpoint([] {
            EXPECT_EQ(stack_depth(), 1);
            EXPECT_TRUE(bar_without_highlight());
            EXPECT_EQ(fulltour::topactive, 1);
        });
        host.push(keys::text("E"));  // the bar still takes keys
        host.checkpoint([] { expect_only_pull_down(kExit); });
        host.push(keys::esc());
    });
}

TEST(FulltourDispatch, ClickOnTheBarClosesEverythingAboveIt) {
    run_session([](HeadlessHost& host) {
        host.push(concat({keys::alt_tap(), keys::text("OS")}));
        host.checkpoint([] { EXPECT_EQ(stack_depth(), 3); });
        host.push(clicks::at(kHelp.first + 1, 1));
        host.checkpoint([] {
            expect_only_pull_down(kHelp);
            EXPECT_FALSE(fulltour::shadowmenu.isopened());
        });
        // The bar item whose pull-down is open: closed and opened again.
        host.push(clicks::at(kHelp.first + 1, 1));
        host.checkpoint([] { expect_only_pull_down(kHelp); });
    });
}

TEST(FulltourDispatch, ClickOnTheParentPullDownClosesTheSubMenu) {
    run_session([](HeadlessHost& host) {
        host.push(concat({keys::alt_tap(), keys::text("OS")}));
        host.push(clicks::at(5, 4));  // " Border style" in optionmenu
        host.checkpoint([] {
            EXPECT_EQ(stack_depth(), 3);
            EXPECT_FALSE(fulltour::shadowmenu.isopened());
            EXPECT_EQ(innermost(), &fulltour::borderstylemenu);
        });
    });
}

TEST(FulltourDispatch, ClickOutsideEveryMenuChangesNothing) {
    run_session([](HeadlessHost& host) {
        host.push(concat({keys::alt_tap(), keys::text("O")}));
        host.checkpoint([] { EXPECT_EQ(stack_depth(), 2); });
        const auto before = std::make_shared<Snapshot>();
        host.checkpoint([before] { *before = snapshot(); });
        host.push(clicks::at(45, 15));  // the sample menu is never on the stack
        host.push(clicks::at(70, 22));
        host.push(clicks::at(2, 7));  // optionmenu's frame
        host.checkpoint([before] {
            EXPECT_EQ(stack_depth(), 2);
            EXPECT_EQ(first_difference(snapshot(), *before), "");
        });
    });
}

}  // namespace
