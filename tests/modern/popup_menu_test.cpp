#include <pickwell/popup_menu.h>
#include <pickwell/text.h>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tests/library/fixture.h"

namespace {

namespace keys = pickwell::console::keys;
namespace clicks = pickwell::console::clicks;
using library_tests::join;
using library_tests::screen;
using library_tests::text_at;

// A pop-up at column 10, row 5: its items on rows 6 to 8 from column 12, with a blank before
// each text.
class PopupTest : public library_tests::MenuTest {
  protected:
    std::vector<char> picked;  // the state that the actions change
    std::vector<pickwell::MenuItem> items() {
        return {{"Café", 0, [this] { picked.push_back('c'); }},
                {"Thé", U't', [this] { picked.push_back('t'); }},
                pickwell::MenuItem::divider(),
                {"Jus", 0, [this] { picked.push_back('j'); }}};
    }
};

TEST_F(PopupTest, ShowsUtf8ItemsAsTheirGlyphs) {
    pickwell::PopupMenu menu({10, 5}, items());
    host().checkpoint([] {
        EXPECT_EQ(text_at(6, 12, 17), pickwell::to_screen_text(" Café "));
        EXPECT_EQ(pickwell::from_screen_text(text_at(7, 12, 16)), " Thé ");
    });
    script(keys::esc());
    EXPECT_EQ(menu.choose(), std::nullopt);
    EXPECT_TRUE(picked.empty());
}

TEST_F(PopupTest, AHotkeyGivenInTheOtherCaseIsDrawnOnItsLetter) {
    pickwell::PopupMenu menu({10, 5}, items());
    host().checkpoint([] {
        // " Thé " from column 12: T at 13, in the hotkey colour (red) on light gray.
        EXPECT_EQ(library_tests::attr_at(13, 7), library_tests::attr(4, 7));
        EXPECT_EQ(library_tests::attr_at(14, 7), library_tests::attr(0, 7));
    });
    script(keys::esc());
    menu.choose();
}

TEST_F(PopupTest, TheChosenItemsActionRunsWithItsStateAfterTheMenuCloses) {
    library_tests::fill_screen_with_pattern();
    const auto before = screen();
    pickwell::PopupMenu menu({10, 5}, items());
    script(join({keys::down(), keys::down(), keys::enter()}));
    EXPECT_EQ(menu.choose(), 3u);  // the divider is stepped over
    EXPECT_EQ(picked, std::vector<char>{'j'});
    EXPECT_EQ(screen(), before);
    EXPECT_EQ(menu.highlighted(), 3u);
}

TEST_F(PopupTest, HotkeysMatchEitherCaseAndClicksChoose) {
    pickwell::PopupMenu menu({10, 5}, items());
    script(keys::text("T"));
    EXPECT_EQ(menu.choose(), 1u);
    script(clicks::at(13, 6));
    EXPECT_EQ(menu.choose(), 0u);
    EXPECT_EQ(picked, (std::vector<char>{'t', 'c'}));
}

TEST_F(PopupTest, ADisabledItemIsNotChosen) {
    pickwell::PopupMenu menu({10, 5}, items());
    menu.enable(0, false);
    EXPECT_FALSE(menu.enabled(0));
    script(join({keys::text("c"), keys::esc()}));
    EXPECT_EQ(menu.choose(), std::nullopt);
    EXPECT_TRUE(picked.empty());
}

TEST_F(PopupTest, ASubmenuOpensBesideItsItemAndEscReturnsToTheMenu) {
    int chosen_fig = 0;
    pickwell::PopupMenu menu(
        {10, 5}, {{"Fruit", 0, {}, true, {{"Fig", 0, [&] { ++chosen_fig; }}}}, {"Nuts"}});
    script(keys::enter());
    // The item shows a marker at its right, which widens the menu; the submenu overlaps its
    // right edge.
    host().checkpoint([] {
        EXPECT_EQ(text_at(6, 12, 21), " Fruit  \x10 ");
        EXPECT_EQ(text_at(7, 24, 28), " Fig ");
    });
    script(keys::esc());
    host().checkpoint([] { EXPECT_NE(text_at(7, 24, 28), " Fig "); });
    script(join({keys::enter(), keys::enter()}));
    EXPECT_EQ(menu.choose(), 0u);
    EXPECT_EQ(chosen_fig, 1);
}

TEST_F(PopupTest, AnActionMayRebuildThePopupThatRunsIt) {
    std::optional<pickwell::PopupMenu> menu;
    int rebuilt = 0;
    const auto build = [&](const char* name) {
        return pickwell::PopupMenu({10, 5}, {{name, 0, [&] {
                                                  ++rebuilt;
                                                  *menu = pickwell::PopupMenu({20, 5}, {{"Next"}});
                                              }}});
    };
    menu.emplace(build("First"));
    script(keys::enter());
    EXPECT_EQ(menu->choose(), 0u);
    EXPECT_EQ(rebuilt, 1);
    EXPECT_EQ(menu->width(), 10);  // " Next " in a margin of 2
    menu.emplace(pickwell::PopupMenu({10, 5}, {{"Gone", 0, [&] { menu.reset(); }}}));
    script(keys::enter());
    EXPECT_EQ(menu->choose(), 0u);
    EXPECT_FALSE(menu.has_value());
}

}  // namespace
