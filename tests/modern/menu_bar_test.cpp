#include <pickwell/menu_bar.h>

#include <pickwell/scan_codes.h>
#include <pickwell/screen.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/library/fixture.h"

namespace {

namespace keys = pickwell::console::keys;
namespace clicks = pickwell::console::clicks;
using library_tests::join;
using library_tests::text_at;

// The bar " File  Edit  Help " on row 1: File at column 1, Edit at 7, Help at 13. Each pull-down
// opens under its title, its frame one column in and its first item on row 3, two columns in.
class MenuBarTest : public library_tests::MenuTest {
  protected:
    std::vector<std::string> log;  // what the actions did, in order
    pickwell::Action note(const std::string& what) {
        return [this, what] { log.push_back(what); };
    }
    pickwell::MenuBar bar{{
        {"File",
         0,
         {{"Open", 0, note("open")},
          {"Recent",
           0,
           {},
           true,
           {{"first.txt", 0, note("first")}, {"second.txt", 0, note("second")}}},
          pickwell::MenuItem::divider(),
          {"Quit", 0,
           [this] {
               log.push_back("quit");
               bar.stop();
           }}}},
        {"Edit", 0, {{"Copy", 0, note("copy")}, {"Paste", 0, note("paste")}}},
        {"Help", 0, {{"About", 0, note("about")}}},
    }};

    // Hands every scripted event to the bar.
    void handle_all() {
        while (!host().script_finished() || kbhit())
            bar.handle_next();
    }
};

TEST_F(MenuBarTest, ShowsTheTitlesAndTakesNoKeysUntilActive) {
    script(keys::text("e"));
    const auto key = bar.handle_next();
    EXPECT_EQ(text_at(1, 1, 18), " File  Edit  Help ");
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->character, 'e');
    EXPECT_FALSE(bar.active());
}

struct Activation {
    const char* name;
    std::vector<pickwell::console::InputEvent> events;
    std::size_t open_pulldowns;
};

class ActivationTest : public MenuBarTest, public testing::WithParamInterface<Activation> {};

TEST_P(ActivationTest, WakesTheBar) {
    script(GetParam().events);
    handle_all();
    EXPECT_TRUE(bar.active());
    EXPECT_EQ(bar.open_pulldowns(), GetParam().open_pulldowns);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ActivationTest,
    testing::Values(Activation{"alt_alone", keys::alt_tap(), 0},
                    Activation{"alt_alone_held_while_it_repeats", keys::alt_tap(3), 0},
                    Activation{"f10", keys::stroke(pickwell::console::scan::kF10), 0},
                    Activation{"alt_with_letter", keys::alt_with('e'), 1},
                    Activation{"click_on_title", clicks::at(9, 1), 1}),
    [](const testing::TestParamInfo<Activation>& info) { return std::string(info.param.name); });

TEST_F(MenuBarTest, AltWithALetterOpensThatPulldown) {
    script(keys::alt_with('h'));
    handle_all();
    EXPECT_EQ(text_at(3, 15, 21), " About ");
}

TEST_F(MenuBarTest, LeftAndRightMoveToTheNeighbouringPulldownWithWrapAround) {
    script(join({keys::alt_with('f'), keys::left()}));
    handle_all();
    EXPECT_EQ(text_at(3, 15, 21), " About ");
    script(keys::right());
    handle_all();
    EXPECT_EQ(text_at(3, 3, 8), " Open ");
    EXPECT_EQ(bar.open_pulldowns(), 1u);
}

TEST_F(MenuBarTest, OnTheBarArrowsMoveAndDownOpens) {
    script(join({keys::alt_tap(), keys::right(), keys::down()}));
    handle_all();
    EXPECT_EQ(bar.open_pulldowns(), 1u);
    EXPECT_EQ(text_at(3, 9, 14), " Copy ");
}

TEST_F(MenuBarTest, LeftInASubmenuGoesBackToItsMenuAndRightOnAlongTheBar) {
    script(join({keys::alt_with('f'), keys::text("r"), keys::left()}));
    handle_all();
    EXPECT_EQ(bar.open_pulldowns(), 1u);
    EXPECT_EQ(text_at(3, 3, 8), " Open ");
    script(join({keys::text("r"), keys::right()}));
    handle_all();
    EXPECT_EQ(bar.open_pulldowns(), 1u);
    EXPECT_EQ(text_at(3, 9, 14), " Copy ");
}

TEST_F(MenuBarTest, ASubmenuOpensOnTopAndEscClosesOnlyIt) {
    script(join({keys::alt_with('f'), keys::text("r")}));
    handle_all();
    EXPECT_EQ(bar.open_pulldowns(), 2u);
    script(keys::esc());
    handle_all();
    EXPECT_EQ(bar.open_pulldowns(), 1u);
    script(keys::esc());
    handle_all();
    EXPECT_EQ(bar.open_pulldowns(), 0u);
    EXPECT_TRUE(bar.active());
    script(keys::esc());
    handle_all();
    EXPECT_FALSE(bar.active());
}

TEST_F(MenuBarTest, TheChoiceGoesToTheItemsActionOnceTheMenusAreClosed) {
    script(join({keys::alt_with('f'), keys::text("r"), keys::down(), keys::enter()}));
    handle_all();
    EXPECT_EQ(log, std::vector<std::string>{"second"});
    EXPECT_EQ(bar.open_pulldowns(), 0u);
    EXPECT_FALSE(bar.active());
}

TEST_F(MenuBarTest, AClickClosesWhatLiesAboveTheMenuItHits) {
    script(join({keys::alt_with('f'), keys::text("r")}));
    handle_all();
    script(clicks::at(3, 3));  // Open, in File, under the submenu's level
    handle_all();
    EXPECT_EQ(log, std::vector<std::string>{"open"});
    script(join({keys::alt_with('f'), keys::text("r"), clicks::at(8, 1)}));
    handle_all();
    EXPECT_EQ(bar.open_pulldowns(), 1u);
    EXPECT_EQ(text_at(3, 9, 14), " Copy ");
}

TEST_F(MenuBarTest, AClickOutsideEveryMenuClosesThem) {
    script(join({keys::alt_with('e'), clicks::at(60, 20)}));
    handle_all();
    EXPECT_FALSE(bar.active());
    EXPECT_EQ(bar.open_pulldowns(), 0u);
}

TEST_F(MenuBarTest, HidingTheBarPutsBackTheScreenUnderItAndItsPulldowns) {
    library_tests::fill_screen_with_pattern();
    const auto before = library_tests::screen();
    script(join({keys::alt_with('f'), keys::text("r")}));
    handle_all();
    bar.hide();
    EXPECT_EQ(library_tests::screen(), before);
    EXPECT_FALSE(bar.active());
}

TEST_F(MenuBarTest, RunEndsWhenAnActionStopsIt) {
    std::vector<char> unused;
    script(join({keys::text("x"), keys::alt_with('f'), keys::text("q")}));
    bar.run([&](pickwell::Key k) { unused.push_back(static_cast<char>(k.character)); });
    EXPECT_EQ(log, std::vector<std::string>{"quit"});
    EXPECT_EQ(unused, std::vector<char>{'x'});
}

TEST_F(MenuBarTest, ADisabledItemCannotBeChosen) {
    bar.enable({1, 0}, false);
    script(join({keys::alt_with('e'), keys::text("c"), keys::esc(), keys::esc()}));
    handle_all();
    EXPECT_TRUE(log.empty());
}

TEST_F(MenuBarTest, EveryBadPathThrowsOutOfRange) {
    const std::vector<std::vector<std::size_t>> bad{{1},       {3, 0},    {1, 5},      {0, 5, 7},
                                                    {0, 1, 2}, {0, 0, 0}, {0, 1, 0, 0}};
    for (const auto& path : bad)
        EXPECT_THROW(bar.enable(path, false), std::out_of_range) << testing::PrintToString(path);
}

// The cells of row `row` from column 1 to 80.
std::vector<pickwell::console::Cell> row_cells(int row) {
    const auto all = library_tests::screen();
    const auto from = all.begin() + (row - 1) * 80;
    return {from, from + 80};
}

TEST_F(MenuBarTest, HidingPutsBackOnlyTheCellsTheBarCovers) {
    library_tests::fill_screen_with_pattern();
    const auto first_row = row_cells(1);
    bar.show();
    pickwell::draw_text({1, 2}, "Notes | notes.txt", pickwell::Color::white, pickwell::Color::blue);
    pickwell::draw_text({19, 1}, "beside", pickwell::Color::white, pickwell::Color::blue);
    const auto second_row = row_cells(2);
    script(join({keys::alt_with('e'), keys::text("c"), keys::alt_tap(), keys::esc()}));
    handle_all();
    EXPECT_EQ(log, std::vector<std::string>{"copy"});
    bar.hide();
    EXPECT_EQ(row_cells(2), second_row);
    EXPECT_EQ(text_at(1, 19, 24), "beside");
    const auto now = row_cells(1);
    EXPECT_TRUE(std::equal(now.begin(), now.begin() + 18, first_row.begin()));
}

TEST_F(MenuBarTest, TheTutorialsEndingLeavesTheScreenAsTheProgramDrewIt) {
    std::optional<pickwell::MenuBar> own;
    own.emplace(std::vector<pickwell::PullDown>{{"Notes", 0, {{"Quit", 0, [&] { own->stop(); }}}}});
    pickwell::fill_screen(pickwell::Color::blue);
    pickwell::draw_text({1, 2}, "Notes | notes.txt", pickwell::Color::white, pickwell::Color::blue);
    script(join({keys::alt_with('n'), keys::text("q")}));
    own->run();
    pickwell::fill_screen(pickwell::Color::black);
    const auto blank = library_tests::screen();
    own.reset();
    EXPECT_EQ(library_tests::screen(), blank);
}

TEST_F(MenuBarTest, TheBarStaysDrawnAcrossAnActionThatRedrawsTheScreen) {
    library_tests::fill_screen_with_pattern();
    pickwell::MenuBar redrawing({{"View", 0, {{"Redraw", 0, [] {
                                                   pickwell::fill_screen(pickwell::Color::blue);
                                                   pickwell::draw_text({3, 1}, "under",
                                                                       pickwell::Color::yellow,
                                                                       pickwell::Color::blue);
                                               }}}}});
    script(join({keys::alt_with('v'), keys::text("r")}));
    redrawing.handle_next();
    redrawing.handle_next();
    EXPECT_EQ(text_at(1, 1, 6), " View ");
    redrawing.hide();
    // What the action drew is under the bar now, not what was there before it.
    EXPECT_EQ(text_at(1, 1, 8), "  under ");
    EXPECT_EQ(library_tests::attr_at(3, 1), library_tests::attr(14, 1));
    EXPECT_EQ(library_tests::attr_at(1, 1) >> 4, 1);
}

TEST_F(MenuBarTest, ShowOnAShownBarDrawsItAgain) {
    bar.show();
    pickwell::fill_screen(pickwell::Color::cyan);
    bar.show();
    EXPECT_EQ(text_at(1, 1, 18), " File  Edit  Help ");
    bar.hide();
    EXPECT_EQ(text_at(1, 1, 18), std::string(18, ' '));
    EXPECT_EQ(library_tests::attr_at(1, 1) >> 4, 3);
}

TEST_F(MenuBarTest, AltWithALetterThatNoTitleTakesReachesTheProgram) {
    script(keys::alt_with('x'));
    const auto key = bar.handle_next();
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->character, 0);
    EXPECT_EQ(key->scan, pickwell::console::scan::kX);
    while (kbhit() || !host().script_finished())
        EXPECT_EQ(bar.handle_next(), std::nullopt);
    EXPECT_FALSE(bar.active());
}

TEST_F(MenuBarTest, AltWithALetterThatNoTitleTakesLeavesAnActiveBarForTheProgram) {
    script(join({keys::alt_with('f'), keys::alt_with('x')}));
    std::optional<pickwell::Key> key;
    while (!key && (kbhit() || !host().script_finished()))
        key = bar.handle_next();
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->scan, pickwell::console::scan::kX);
    EXPECT_FALSE(bar.active());
    EXPECT_EQ(bar.open_pulldowns(), 0u);
}

TEST_F(MenuBarTest, AnActionMayDestroyTheBarThatRunsIt) {
    std::unique_ptr<pickwell::MenuBar> own;
    own = std::make_unique<pickwell::MenuBar>(std::vector<pickwell::PullDown>{
        {"File", 0, {{"Close", 0, [&] { own.reset(); }}, {"Stop and close", 0, [&] {
                                                              own->stop();
                                                              own.reset();
                                                          }}}}});
    script(join({keys::alt_with('f'), keys::text("c")}));
    own->run();
    EXPECT_EQ(own, nullptr);
    own = std::make_unique<pickwell::MenuBar>(
        std::vector<pickwell::PullDown>{{"File", 0, {{"Stop and close", 0, [&] {
                                                          own->stop();
                                                          own.reset();
                                                      }}}}});
    script(join({keys::alt_with('f'), keys::text("s")}));
    own->run();
    EXPECT_EQ(own, nullptr);
}

TEST_F(MenuBarTest, AKeyLeftToTheProgramMayDestroyTheBar) {
    std::unique_ptr<pickwell::MenuBar> own = std::make_unique<pickwell::MenuBar>(
        std::vector<pickwell::PullDown>{{"File", 0, {{"Open"}}}});
    script(keys::text("q"));
    own->run([&](pickwell::Key) { own.reset(); });
    EXPECT_EQ(own, nullptr);
}

}  // namespace
