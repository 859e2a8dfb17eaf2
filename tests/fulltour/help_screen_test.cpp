// The three help screens: their boxes, titles, bottom lines and texts, how they end, and the
// screen put back cell for cell afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "fulltour/contact.h"
#include "tests/fulltour/fulltour_session.h"

namespace {

using namespace fulltour_testing;
using pickwell::console::InputEvent;

const std::string kBottomLine = " Press any key to continue ";

struct HelpCase {
    char hotkey;
    int left, top, right, bottom;
    const char* title;
    int title_first;
    int bottom_first;
    int text_row;  // a row of text that shows the inner window at work
    const char* text;
    friend void PrintTo(const HelpCase& c, std::ostream* os) { *os << c.title; }
};

const HelpCase kAbout{'A', 10,
                      5,   65,
                      16,  " About Pickwell ",
                      29,  24,
                      7,   "Pickwell is a menuing class for C++. It provides"};
// The 54-column line fills its row, so the next text starts the following one.
const HelpCase kGettingAround{'G', 10,
                              3,   67,
                              23,  " Getting Around Demo ",
                              28,  25,
                              10,  "        menu item and click left button of mouse."};
const HelpCase kTechSupport{
    'T', 40, 5, 76, 17, " Technical Support ", 49, 45, 8, "contact Fernhill Software:"};

void choose(HeadlessHost& host, const HelpCase& help) {
    host.push(keys::alt_tap());
    host.push(keys::text(std::string("H") + help.hotkey));
}

// Takes the screen as it is now into `saved`, to compare with later.
void remember_screen(HeadlessHost& host, const std::shared_ptr<Snapshot>& saved) {
    host.checkpoint([saved] { *saved = snapshot(); });
}

void expect_box(const HelpCase& h) {
    EXPECT_EQ(char_at(h.left, h.top), 201);
    EXPECT_EQ(char_at(h.right, h.bottom), 188);
    const std::string title = h.title;
    EXPECT_EQ(text_at(h.top, h.title_first, h.title_first + int(title.size()) - 1), title);
    EXPECT_EQ(char_at(h.title_first - 1, h.top), 205);
    EXPECT_EQ(attr_at(h.title_first, h.top), attr(15, 3));
    EXPECT_EQ(text_at(h.bottom, h.bottom_first, h.bottom_first + 26), kBottomLine);
    EXPECT_EQ(text_at(h.text_row, h.left + 2, h.left + 1 + int(std::string(h.text).size())),
              h.text);
    EXPECT_EQ(attr_at(h.left + 2, h.text_row), attr(0, 3));
    EXPECT_EQ(text_at(h.top + 1, h.left + 2, h.right - 2), std::string(h.right - h.left - 3, ' '));
    // The shadow: black blanks two columns right and one row down; the corners it leaves out
    // keep what they showed.
    for (int row = h.top + 1; row <= h.bottom + 1; ++row)
        EXPECT_TRUE(shadow_blank(cell_at(h.right + 2, row))) << row;
    EXPECT_TRUE(shadow_blank(cell_at(h.left + 2, h.bottom + 1)));
    EXPECT_FALSE(shadow_blank(cell_at(h.left + 1, h.bottom + 1)));
    EXPECT_FALSE(shadow_blank(cell_at(h.right + 1, h.top)));
    EXPECT_EQ(stack_depth(), 1);
}

class FulltourHelpScreen : public ::testing::TestWithParam<HelpCase> {};

TEST_P(FulltourHelpScreen, IsShownAndTheScreenComesBackCellForCell) {
    run_session([h = GetParam()](HeadlessHost& host) {
        const auto before = std::make_shared<Snapshot>();
        remember_screen(host, before);
        choose(host, h);
        host.checkpoint([h] { expect_box(h); });
        host.push(keys::text("x"));
        host.checkpoint([before] {
            EXPECT_EQ(first_difference(snapshot(), *before), "");
            EXPECT_EQ(stack_depth(), 1);
        });
    });
}

INSTANTIATE_TEST_SUITE_P(Screens, FulltourHelpScreen,
                         ::testing::Values(kAbout, kGettingAround, kTechSupport),
                         [](const auto& info) { return std::string(1, info.param.hotkey); });

TEST(FulltourHelpScreen, TechnicalSupportListsTheContact) {
    run_session([](HeadlessHost& host) {
        choose(host, kTechSupport);
        host.checkpoint([] {
            const auto line = [](const std::string& text) {
                return text + std::string(33 - text.size(), ' ');
            };
            const std::vector<std::string> rows = {
                line(""),
                "For questions regarding Pickwell,",
                line("contact Fernhill Software:"),
                line(""),
                line(std::string(" Mail:   ") + fulltour::contact::kAddressLine1),
                line(std::string("         ") + fulltour::contact::kAddressLine2),
                line(""),
                line(std::string(" Phone:  ") + fulltour::contact::kPhone),
                line(""),
                line(std::string(" E-mail: ") + fulltour::contact::kEmail),
                line(""),
            };
            for (int k = 0; k < int(rows.size()); ++k)
                EXPECT_EQ(text_at(6 + k, 42, 74), rows[k]) << "row " << 6 + k;
        });
        host.push(keys::text(" "));
    });
}

struct Dismissal {
    const char* name;
    std::vector<InputEvent> events;
    friend void PrintTo(const Dismissal& c, std::ostream* os) { *os << c.name; }
};

class FulltourHelpDismissal : public ::testing::TestWithParam<Dismissal> {};

TEST_P(FulltourHelpDismissal, EndsTheScreen) {
    run_session([events = GetParam().events](HeadlessHost& host) {
        const auto before = std::make_shared<Snapshot>();
        remember_screen(host, before);
        choose(host, kAbout);
        host.checkpoint([] { expect_box(kAbout); });
        host.push(events);
        host.checkpoint([before] { EXPECT_EQ(first_difference(snapshot(), *before), ""); });
    });
}

INSTANTIATE_TEST_SUITE_P(
    Ways, FulltourHelpDismissal,
    ::testing::Values(Dismissal{"Key", keys::text("q")}, Dismissal{"Enter", keys::enter()},
                      Dismissal{"LeftClick", clicks::at(30, 10, 0)},
                      Dismissal{"RightClickOutside", clicks::at(1, 25, 1)},
                      // ALT is seen by the keyboard hook, whose pushed-back byte ends the wait.
                      Dismissal{"Alt", keys::alt_tap()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FulltourHelpScreen, UpArrowEndsItAndItsScanCodeOpensHelp) {
    run_session([](HeadlessHost& host) {
        choose(host, kGettingAround);
        host.checkpoint([] { expect_box(kGettingAround); });
        host.push(keys::up());  // the wait takes the 0; the scan code 72 is 'H'
        host.checkpoint([] {
            EXPECT_EQ(stack_depth(), 2);
            EXPECT_EQ(innermost(), &fulltour::helpmenu);
            EXPECT_TRUE(highlighted(kHelp));
        });
    });
}

TEST(FulltourHelpScreen, AltHeldEndsItAndThenShowsTheBarHighlight) {
    run_session([](HeadlessHost& host) {
        choose(host, kAbout);
        host.checkpoint([] { expect_box(kAbout); });
        host.push(keys::alt_tap(1));  // the repeat ends the screen, the release wakes the bar
        host.checkpoint([] {
            EXPECT_EQ(stack_depth(), 1);
            EXPECT_TRUE(highlighted(kHelp));
            EXPECT_EQ(text_at(5, 10, 20), std::string(11, ' '));
        });
    });
}

}  // namespace
