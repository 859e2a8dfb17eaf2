// Dialogs in the event loop: message boxes, confirmations, information boxes and framed dialogs
// of controls, with keys, clicks and UTF-8 typing, and the errors that they are built with.
#include <pickwell/check_box.h>
#include <pickwell/dialog.h>
#include <pickwell/event_loop.h>
#include <pickwell/headless_host.h>
#include <pickwell/input_line.h>
#include <pickwell/list_box.h>
#include <pickwell/menu_bar.h>
#include <pickwell/menu_error.h>
#include <pickwell/scan_codes.h>
#include <pickwell/screen.h>
#include <pickwell/txmenu.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/modern/loop_fixture.h"
#include "tests/modern/script_names.h"

namespace loop_tests {
namespace {

using namespace script_names;
using pickwell::Cell;

std::string shown(int column, int row, int cells) {
    return pickwell::screen_text(Cell{column, row}, cells);
}

// confirm(loop, "Quit?") is a box of 21 x 6 cells at column 29, row 10 (centred with its
// shadow): the text on row 12 from column 32, the buttons on row 14, Yes at 32-38, No at 41-46.
class DialogTest : public LoopTest {
  protected:
    void SetUp() override { pickwell::fill_screen(pickwell::Color::cyan); }
};

TEST_F(DialogTest, AConfirmationDrawsItsBoxAndPutsTheScreenBack) {
    const auto before = library_tests::screen();
    script(keys::enter());
    host().checkpoint([] {
        EXPECT_EQ(shown(29, 10, 21),
                  " \u250C\u2500\u2500\u2500\u2500 Confirm \u2500\u2500\u2500\u2500\u2510 ");
        EXPECT_EQ(shown(32, 12, 5), "Quit?");
        EXPECT_EQ(shown(32, 14, 15), "[ Yes ]  [ No ]");
        EXPECT_EQ(shown(29, 15, 21),
                  " \u2514\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500"
                  "\u2500\u2500\u2500\u2500\u2500\u2518 ");
        // The shadow: two columns to the right, a row below, darkened.
        EXPECT_EQ(library_tests::attr_at(50, 11), 0x08);
        EXPECT_EQ(library_tests::attr_at(31, 16), 0x08);
        EXPECT_EQ(library_tests::attr_at(30, 16), 0x30);
    });
    script(keys::enter());
    EXPECT_TRUE(pickwell::confirm(loop, "Quit?"));
    EXPECT_EQ(library_tests::screen(), before);
}

struct Answer {
    const char* name;
    std::vector<pickwell::console::InputEvent> events;
    bool yes;
};

class ConfirmationAnswers : public DialogTest, public testing::WithParamInterface<Answer> {};

TEST_P(ConfirmationAnswers, GiveTheButtonChosen) {
    script(GetParam().events);
    EXPECT_EQ(pickwell::confirm(loop, "Quit?"), GetParam().yes);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ConfirmationAnswers,
    testing::Values(Answer{"enter_on_the_default", keys::enter(), true},
                    Answer{"esc_cancels", keys::esc(), false},
                    Answer{"tab_then_enter", join({keys::text("\t"), keys::enter()}), false},
                    Answer{"tab_twice_round", join({keys::text("\t\t"), keys::enter()}), true},
                    Answer{"shift_tab", join({keys::stroke(scan::kTab, true), keys::enter()}),
                           false},
                    Answer{"space_on_no", join({keys::text("\t "), keys::enter()}), false},
                    Answer{"click_on_no", clicks::at(43, 14), false},
                    Answer{"letter_n", keys::text("n"), false},
                    Answer{"letter_y_in_capitals", keys::text("Y"), true},
                    Answer{"click_on_yes", clicks::at(33, 14), true},
                    // A click outside the box is taken and does nothing.
                    Answer{"click_outside_then_esc", join({clicks::at(5, 5), keys::esc()}), false}),
    [](const testing::TestParamInfo<Answer>& info) { return std::string(info.param.name); });

TEST_F(DialogTest, AMessageBoxGivesTheIndexOfItsButtonAndNoneWithoutACancel) {
    script(join({keys::text("\t"), keys::enter()}));
    EXPECT_EQ(
        pickwell::message_box(loop, "Save", "Save the changes?", {"Save", "Discard", "Back"}, 0, 2),
        1u);
    script(keys::esc());
    EXPECT_EQ(
        pickwell::message_box(loop, "Save", "Save the changes?", {"Save", "Discard", "Back"}, 0, 2),
        2u);
    script(keys::esc());
    EXPECT_EQ(pickwell::message_box(loop, "Note", "Saved.", {"OK", "Show"}), std::nullopt);
    // Enter presses the default wherever the focus is.
    script(keys::enter());
    EXPECT_EQ(pickwell::message_box(loop, "Note", "Saved.", {"OK", "Show"}, 1), 1u);
}

TEST_F(DialogTest, AnInformationBoxScrollsATextLongerThanTheScreen) {
    std::string text;
    for (int k = 1; k <= 40; ++k)
        text += "Line " + std::to_string(k) + "\n";
    // The box is as high as the screen with its shadow: 19 rows of text from row 3, column 35.
    // A bar under it, whose titles reach past column 32, is not drawn over its top row.
    pickwell::MenuBar bar({{"File", 0, {{"Quit"}}},
                           {"Edit", 0, {{"Copy"}}},
                           {"Search", 0, {{"Find"}}},
                           {"Options", 0, {{"Colours"}}},
                           {"Window", 0, {{"Zoom"}}}});
    loop.add(bar);
    bar.show();
    host().checkpoint([] { EXPECT_EQ(shown(33, 1, 3), "\u250C\u2500 "); });
    script(keys::stroke(scan::kTab, true));
    script(keys::stroke(scan::kPageDown));
    host().checkpoint([] { EXPECT_EQ(shown(35, 3, 7), "Line 20"); });
    script({pickwell::console::MouseEvent{8 * 35, 8 * 5, 0, 1}});
    host().checkpoint([] { EXPECT_EQ(shown(35, 3, 7), "Line 23"); });
    script(keys::enter());
    pickwell::inform(loop, "Read me", text);
    EXPECT_TRUE(host().script_finished());
}

TEST_F(DialogTest, MessageBoxesRefuseWhatCouldNotBeShown) {
    EXPECT_THROW(pickwell::message_box(loop, "Empty", "No buttons", {}), pickwell::MenuError);
    EXPECT_THROW(pickwell::message_box(loop, "Past", "Text", {"OK"}, 1), std::out_of_range);
    try {
        pickwell::message_box(loop, "Wide", "Text", std::vector<std::string>(12, "Button"));
        FAIL();
    } catch (const pickwell::MenuError& e) {
        EXPECT_NE(std::string(e.what()).find("\"Wide\""), std::string::npos) << e.what();
    }
}

// A dialog of 50 x 14 cells at column 10, row 4; inside it Cell{1, 1} is column 12, row 5:
// the label on row 6 from column 13, the input line from 20; the check box on row 8 from 13;
// the list on rows 8-11 from column 31; OK on row 14 at 25-30, Cancel at 35-44.
class FramedDialogTest : public DialogTest {
  protected:
    pickwell::Dialog dialog{"Note", 50, 14, Cell{10, 4}};
    pickwell::InputLine& title = dialog.add<pickwell::InputLine>(Cell{9, 2}, 30, 40);
    pickwell::CheckBox& pinned = dialog.add<pickwell::CheckBox>(Cell{2, 4}, "Pinned");
    pickwell::RadioGroup& colour =
        dialog.add<pickwell::RadioGroup>(Cell{2, 6}, std::vector<std::string>{"Yellow", "Blue"});
    pickwell::ListBox& tags = dialog.add<pickwell::ListBox>(
        Cell{20, 4}, 20, 4, std::vector<std::string>{"home", "work", "wishes", "yard", "zoo"});
    pickwell::Label& label = dialog.add<pickwell::Label>(Cell{2, 2}, "Title:");
    pickwell::Button& ok = dialog.add_button(Cell{14, 10}, "OK", 1);
    pickwell::Button& cancel = dialog.add_button(Cell{24, 10}, "Cancel", 0);

    void SetUp() override {
        DialogTest::SetUp();
        dialog.set_cancel(0);
    }
};

TEST_F(FramedDialogTest, TabMovesThroughTheControlsAndTheyTakeTheirKeys) {
    script(keys::utf8_text("Grüße"));
    host().checkpoint([] {
        EXPECT_EQ(pickwell::cursortype(), 2);
        EXPECT_EQ(wherex(), 25);  // after the fifth character, from column 20
        EXPECT_EQ(wherey(), 6);
    });
    script(keys::text("\t "));  // the check box
    script(keys::text("\t"));   // the radio group
    script(keys::down());
    script(keys::text("\tw"));  // the list: type-ahead
    script(keys::text("w"));
    host().checkpoint([this] {
        EXPECT_EQ(dialog.focused(), &tags);
        EXPECT_EQ(shown(13, 6, 6), "Title:");
        EXPECT_EQ(shown(20, 6, 6), "Grüße ");
        EXPECT_EQ(shown(13, 8, 10), "[X] Pinned");
        // The text cursor is shown only while an input line has the focus.
        EXPECT_EQ(pickwell::cursortype(), 0);
    });
    script(keys::text("\t"));  // OK
    script(join({keys::stroke(scan::kTab, true), keys::stroke(scan::kTab, true)}));
    host().checkpoint([this] { EXPECT_EQ(dialog.focused(), &colour); });
    script(keys::enter());  // the default button, from anywhere
    EXPECT_EQ(dialog.run(loop), 1);
    EXPECT_EQ(title.text(), "Grüße");
    EXPECT_TRUE(pinned.checked());
    EXPECT_EQ(colour.selected(), 1u);
    EXPECT_EQ(tags.highlighted(), 2u);  // work, then wishes
    EXPECT_FALSE(dialog.is_open());
}

TEST_F(FramedDialogTest, ClicksFocusAndWorkTheControls) {
    std::vector<std::optional<int>> closed;
    dialog.on_close([&](std::optional<int> r) { closed.push_back(r); });
    script(clicks::at(14, 8));                                     // the check box
    script(clicks::at(33, 10));                                    // "wishes" in the list
    script({pickwell::console::MouseEvent{8 * 32, 8 * 8, 0, 1}});  // the wheel on the list
    host().checkpoint([this] {
        EXPECT_EQ(dialog.focused(), &tags);
        EXPECT_TRUE(pinned.checked());
        EXPECT_EQ(tags.highlighted(), 2u);
        EXPECT_EQ(tags.first_shown(), 1u);
    });
    script(clicks::at(37, 14));  // Cancel
    EXPECT_EQ(dialog.run(loop), 0);
    EXPECT_EQ(closed, (std::vector<std::optional<int>>{0}));
    (void)ok;
    (void)cancel;
    (void)label;
}

TEST_F(FramedDialogTest, EscClosesWithTheCancelResultAndQuittingTheLoopToo) {
    script(keys::esc());
    EXPECT_EQ(dialog.run(loop), 0);
    // Ctrl-C asked for as a request: the program quits, and the dialog closes with it.
    loop.take_quit_requests(true);
    loop.on_event([this](const pickwell::Event& e) {
        if (std::holds_alternative<pickwell::QuitRequest>(e)) loop.quit();
    });
    script(keys::stroke(scan::kC, false, true));
    EXPECT_EQ(dialog.run(loop), 0);
}

TEST_F(FramedDialogTest, TheDialogTakesEveryKeyWhileOpenButLeavesTimersToTheProgram) {
    pickwell::MenuBar bar({{"File", 0, {{"Quit"}}}});
    loop.add(bar);
    int ticks = 0;
    loop.start_timer(std::chrono::milliseconds(0), false, [&] { ++ticks; });
    script(keys::alt_with('f'));
    script(keys::alt_tap());
    host().checkpoint([&] {
        EXPECT_EQ(bar.open_pulldowns(), 0u);
        EXPECT_FALSE(bar.active());  // ALT alone does not wake the bar under the dialog
        EXPECT_EQ(ticks, 1);
    });
    script(keys::esc());
    EXPECT_EQ(dialog.run(loop), 0);
    EXPECT_FALSE(bar.active());
}

TEST_F(DialogTest, EventsReadTogetherReachOneModalDialogAfterAnother) {
    // Two boxes from a shortcut, the keys for both typed before the first opens: each box gets
    // its own, and the second opens only once the first has closed.
    std::vector<std::optional<std::size_t>> answers;
    pickwell::MenuItem ask{
        "Ask", 0, [&] {
            answers.push_back(pickwell::message_box(loop, "Ask", "Well?", {"Yes", "No"}));
        }};
    ask.shortcut = pickwell::Shortcut::function_key(3);
    const std::uint8_t kF3 = ask.shortcut.scan;
    pickwell::MenuBar bar({{"File", 0, {ask}}});
    loop.add(bar);
    script(join({keys::stroke(kF3), keys::text("\t"), keys::enter(), keys::stroke(kF3), keys::esc(),
                 keys::stroke(kF3), keys::enter()}));
    handle_script();
    EXPECT_EQ(answers, (std::vector<std::optional<std::size_t>>{1u, std::nullopt, 0u}));
}

struct Misplaced {
    const char* name;
    int width, height;
    Cell corner;
    pickwell::MenuProblem problem;
    const char* words;
};

class DialogErrors : public LoopTest, public testing::WithParamInterface<Misplaced> {};

TEST_P(DialogErrors, SayWhatAndWhere) {
    const Misplaced& m = GetParam();
    try {
        pickwell::Dialog d("Odd", m.width, m.height, m.corner);
        FAIL() << "built";
    } catch (const pickwell::MenuError& e) {
        EXPECT_EQ(e.problem(), m.problem);
        EXPECT_NE(std::string(e.what()).find(m.words), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DialogErrors,
    testing::Values(
        Misplaced{"past_the_right_edge",
                  40,
                  10,
                  {41, 2},
                  pickwell::MenuProblem::off_screen,
                  "the dialog \"Odd\" at column 41, row 2 would leave the 80x25 "
                  "screen: with its shadow it needs columns 41-82 and rows 2-12"},
        Misplaced{
            "past_the_bottom", 20, 10, {1, 16}, pickwell::MenuProblem::off_screen, "rows 16-26"},
        Misplaced{"no_room_inside",
                  4,
                  10,
                  {1, 1},
                  pickwell::MenuProblem::bad_size,
                  "has no room inside its frame"}),
    [](const testing::TestParamInfo<Misplaced>& info) { return std::string(info.param.name); });

TEST_F(LoopTest, AControlThatDoesNotFitInItsDialogIsNamedWithIt) {
    pickwell::Dialog d("Find", 30, 6, Cell{5, 5});
    try {
        d.add<pickwell::InputLine>(Cell{10, 2}, 20);
        FAIL();
    } catch (const pickwell::MenuError& e) {
        EXPECT_EQ(e.problem(), pickwell::MenuProblem::off_screen);
        EXPECT_STREQ(e.what(),
                     "the input line at column 10, row 2 of the dialog \"Find\" needs columns "
                     "10-29 and rows 2-2 inside it, which has columns 1-26 and rows 1-4");
    }
    pickwell::DialogStyle light;
    light.frame.colors.background = pickwell::Color::yellow;
    EXPECT_THROW(pickwell::Dialog("Light", 20, 5, std::nullopt, light), pickwell::MenuError);
    pickwell::DialogStyle wide;
    wide.frame.margin = 3;
    EXPECT_THROW(pickwell::Dialog("Wide", 20, 5, std::nullopt, wide), pickwell::MenuError);
}

}  // namespace
}  // namespace loop_tests
