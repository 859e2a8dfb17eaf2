// Settings, shortcuts, new labels and markers of menu items, and the status line's hints.
#include <pickwell/menu_bar.h>
#include <pickwell/menu_error.h>
#include <pickwell/popup_menu.h>
#include <pickwell/scan_codes.h>
#include <pickwell/status_line.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/library/fixture.h"
#include "tests/modern/script_names.h"

namespace {

using namespace script_names;
using pickwell::Mark;
using pickwell::MenuItem;

// No hotkey is given here; the tests choose such items by the first letter of their text, "w" for
// Wrap.
MenuItem setting(const char* text, Mark mark, bool checked = false) {
    MenuItem it{text};
    it.mark = mark;
    it.checked = checked;
    return it;
}

// A pop-up at column 10, row 5: its lines begin at column 12, the first on row 6.
class ItemStateTest : public library_tests::MenuTest {};

// One choice does three things: choose() returns the item's index, the mark changes, and the
// action runs once.
TEST_F(ItemStateTest, ChoosingACheckItemTurnsItOverAndShowsTheMark) {
    int ran = 0;
    MenuItem wrap = setting("Wrap", Mark::check);
    wrap.action = [&] { ++ran; };
    pickwell::PopupMenu menu({10, 5}, {wrap, {"Quit"}});
    script(join({keys::text("w")}));
    EXPECT_EQ(menu.choose(), 0u);
    EXPECT_TRUE(menu.checked(0));
    EXPECT_EQ(ran, 1);
    // Items that are no settings leave the column of marks blank.
    script(keys::esc());
    // The menu is on the screen only while choose() runs, so its lines are read in a checkpoint
    // that has to be set before the call. FBh is the tick mark of the PC's character set.
    host().checkpoint([] {
        EXPECT_EQ(text_at(6, 12, 19), " \xFB Wrap ");
        EXPECT_EQ(text_at(7, 12, 19), "   Quit ");
    });
    // Leaving with Esc returns no index and changes no setting: the mark is still on afterwards,
    // and the next "w" turns it off.
    EXPECT_EQ(menu.choose(), std::nullopt);
    script(keys::text("w"));
    menu.choose();
    EXPECT_FALSE(menu.checked(0));
}

TEST_F(ItemStateTest, ARadioItemTurnsOnAndTheRestOfItsGroupOffAlone) {
    pickwell::PopupMenu menu({10, 5},
                             {setting("Left", Mark::radio, true), setting("Centre", Mark::radio),
                              MenuItem::divider(), setting("Bold", Mark::radio, true)});
    // Centre goes on and Left off. A divider ends a group, so Bold keeps its own state.
    script(keys::text("c"));
    menu.choose();
    EXPECT_FALSE(menu.checked(0));
    EXPECT_TRUE(menu.checked(1));
    EXPECT_TRUE(menu.checked(3));  // another group, past the divider
    // Choosing the one that is on leaves it on.
    script(keys::text("c"));
    menu.choose();
    EXPECT_TRUE(menu.checked(1));
    // check() keeps the same rule as a choice: turning Left on turns Centre off.
    menu.check(0, true);
    EXPECT_FALSE(menu.checked(1));
    script(keys::esc());
    host().checkpoint([] {
        EXPECT_EQ(text_at(6, 12, 21), " \x04 Left   ");
        EXPECT_EQ(text_at(7, 12, 21), "   Centre ");
    });
    menu.choose();
}

TEST_F(ItemStateTest, ShortcutsLineUpAtTheRightOfTheirItems) {
    MenuItem save{"Save"};
    save.shortcut = pickwell::Shortcut::ctrl('s');
    MenuItem find{"Find again"};
    find.shortcut = pickwell::Shortcut::function_key(3);
    pickwell::PopupMenu menu({10, 5}, {save, find, {"Quit"}});
    script(keys::esc());
    host().checkpoint([] {
        // The width is that of the longest text and the longest shortcut together: a blank, 10 for
        // "Find again", a gap of 2, 6 for "Ctrl+S" and a blank make the 20 columns from 12 to 31.
        // Shortcuts end at the same column, and an item without one is filled up with blanks.
        EXPECT_EQ(text_at(6, 12, 31), " Save        Ctrl+S ");
        EXPECT_EQ(text_at(7, 12, 31), " Find again      F3 ");
        EXPECT_EQ(text_at(8, 12, 31), " Quit               ");
    });
    menu.choose();
}

TEST_F(ItemStateTest, ShortcutNamesAndTheirKeys) {
    const pickwell::Shortcut ctrl_x = pickwell::Shortcut::ctrl('x');
    EXPECT_EQ(ctrl_x.text, "Ctrl+X");
    // Ctrl with a letter gives the letter's place in the alphabet, 24 for X. This is the character
    // the key arrives with, so the shortcut can be matched against it.
    EXPECT_EQ(ctrl_x.character, 24);
    const pickwell::Shortcut f10 = pickwell::Shortcut::function_key(10);
    EXPECT_EQ(f10.text, "F10");
    EXPECT_EQ(f10.scan, scan::kF10);
    // A shortcut made from a text alone is only shown; no key belongs to it.
    EXPECT_FALSE(pickwell::Shortcut{"Later"}.bound());
    EXPECT_THROW(pickwell::Shortcut::ctrl('1'), std::invalid_argument);
    EXPECT_THROW(pickwell::Shortcut::function_key(11), std::invalid_argument);
}

TEST_F(ItemStateTest, RelabelLaysTheMenuOutAgainOrThrowsAndKeepsTheText) {
    pickwell::PopupMenu menu({10, 5}, {{"Show"}, {"Quit", 'q'}});
    const int before = menu.width();
    menu.relabel(0, "Show the hidden files");
    // The new text has 21 characters and the longest before had 4, so the menu grows by 17.
    EXPECT_EQ(menu.width(), before + 17);
    try {
        // This item was given the hotkey 'q', which "Leave" does not contain. The exception must
        // leave the menu as it was, and the checkpoint below finds "Quit" still there.
        menu.relabel(1, "Leave");
        FAIL() << "a text without the hotkey was taken";
    } catch (const pickwell::MenuError& e) {
        EXPECT_EQ(e.problem(), pickwell::MenuProblem::hotkey_not_shown);
        EXPECT_NE(std::string(e.what()).find("\"Leave\""), std::string::npos) << e.what();
    }
    script(keys::esc());
    host().checkpoint([] { EXPECT_EQ(text_at(7, 12, 17), " Quit "); });
    menu.choose();
    EXPECT_THROW(menu.relabel(2, "Nothing"), std::out_of_range);
}

// The bar " File  View " with a shortcut and settings in its pull-downs.
class BarItemStateTest : public library_tests::MenuTest {
  protected:
    std::vector<std::string> log;
    // Each item with a shortcut or a hint is built by a lambda called on the spot, since these
    // members are set after construction. The actions keep `this`, and `log` stands before the bar
    // so that it exists for as long as they do.
    pickwell::MenuBar bar{{
        {"File",
         0,
         {[this] {
              MenuItem save{"Save", 0, [this] { log.push_back("save"); }};
              save.shortcut = pickwell::Shortcut::ctrl('s');
              save.hint = "Writes the notes to disk";
              return save;
          }(),
          [this] {
              MenuItem quit{"Quit", 0, [this] { log.push_back("quit"); }};
              quit.shortcut = pickwell::Shortcut::function_key(10);
              quit.hint = "Leaves the program";
              return quit;
          }()},
         "Files"},
        {"View", 0, {setting("Wrap", Mark::check)}, "How the notes look"},
    }};

    void handle_all() {
        // Both conditions are needed: the script may be finished while a key from it still waits
        // in the keyboard buffer.
        while (!host().script_finished() || kbhit())
            bar.handle_next();
    }
};

TEST_F(BarItemStateTest, AShortcutChoosesItsItemWhileTheBarIsNotActive) {
    script(keys::stroke(scan::kS, false, true));
    // An empty result means that the bar used the key, a value that the key is the program's.
    const auto key = bar.handle_next();
    EXPECT_FALSE(key.has_value());
    EXPECT_EQ(log, std::vector<std::string>{"save"});
    // A disabled item's shortcut is the program's key.
    bar.enable({0, 0}, false);
    script(keys::stroke(scan::kS, false, true));
    const auto passed = bar.handle_next();
    ASSERT_TRUE(passed.has_value());
    EXPECT_EQ(passed->character, 19);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(BarItemStateTest, SettingsOnTheBarChangeByChoiceAndByCall) {
    script(join({keys::alt_with('v'), keys::text("w")}));
    handle_all();
    EXPECT_TRUE(bar.checked({1, 0}));
    bar.check({1, 0}, false);
    EXPECT_FALSE(bar.checked({1, 0}));
    bar.relabel({0, 0}, "Save all");
    script(keys::alt_with('f'));
    handle_all();
    // The pull-down is laid out again for the longer text: a blank, 8 for "Save all", a gap of 2,
    // 6 for "Ctrl+S" and a blank fill columns 3 to 20.
    EXPECT_EQ(text_at(3, 3, 20), " Save all  Ctrl+S ");
    EXPECT_THROW(bar.checked({1, 4}), std::out_of_range);
}

TEST_F(BarItemStateTest, TheStatusLineShowsTheHintOfTheHighlight) {
    pickwell::StatusLine status("F10 Menu  Ctrl+S Save");
    status.show();
    bar.show_hints_on(&status);
    EXPECT_EQ(text_at(25, 1, 23), " F10 Menu  Ctrl+S Save ");
    // F10 wakes the bar with File highlighted and nothing open, so the hint is that of the title.
    // Down then opens the pull-down, and the highlighted item's hint takes its place.
    script(keys::stroke(scan::kF10));
    handle_all();
    EXPECT_EQ(status.shown(), "Files");
    script(keys::down());
    handle_all();
    EXPECT_EQ(text_at(25, 1, 26), " Writes the notes to disk ");
    script(keys::down());
    handle_all();
    // This hint is shorter than the one before it, and the blanks at its end show that the rest of
    // the old one was erased.
    EXPECT_EQ(text_at(25, 1, 26), " Leaves the program       ");
    // Right opens View with Wrap highlighted. The title's own hint, "How the notes look", does not
    // stand in for the one the item lacks.
    script(keys::right());
    handle_all();
    // The item has no hint: the line's own text.
    EXPECT_EQ(status.shown(), "F10 Menu  Ctrl+S Save");
    EXPECT_EQ(text_at(25, 1, 23), " F10 Menu  Ctrl+S Save ");
    script(keys::esc());
    script(keys::esc());
    handle_all();
    EXPECT_FALSE(bar.active());
    EXPECT_EQ(text_at(25, 1, 23), " F10 Menu  Ctrl+S Save ");
    // The status line is a local of this test and is destroyed before the fixture's bar, which
    // must not keep a pointer to it.
    bar.show_hints_on(nullptr);
}

TEST_F(BarItemStateTest, TheStatusLineKeepsItsOwnTextBesideAHint) {
    pickwell::StatusLine status("Ready");
    status.show_hint("Saving");
    // While a hint is shown, a new text is only kept: it appears once an empty hint ends the
    // other.
    status.set_text("Saved");
    EXPECT_EQ(status.shown(), "Saving");
    status.show_hint("");
    EXPECT_EQ(text_at(25, 1, 8), " Saved  ");
    EXPECT_THROW(pickwell::StatusLine("x", {pickwell::Color::black, pickwell::Color::black,
                                            pickwell::Color::yellow}),
                 pickwell::MenuError);
}

}  // namespace
