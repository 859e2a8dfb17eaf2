// The controls of dialogs on their own: their keys, clicks, the wheel and what they draw.
#include <pickwell/check_box.h>
#include <pickwell/conio.h>
#include <pickwell/event_loop.h>
#include <pickwell/headless_host.h>
#include <pickwell/input_line.h>
#include <pickwell/list_box.h>
#include <pickwell/menu_error.h>
#include <pickwell/scan_codes.h>
#include <pickwell/screen.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/modern/loop_fixture.h"
#include "tests/modern/script_names.h"

namespace loop_tests {
namespace {

using namespace script_names;
using pickwell::Cell;
using pickwell::Key;
using pickwell::MouseButton;
using pickwell::MousePress;
using pickwell::MouseWheel;

// The scan code stays 0, so a control sees only a character. The cast matters where char is
// signed: a byte above 127 would otherwise be negative and not fit the braces without narrowing.
Key typed(char c) {
    return Key{static_cast<std::uint8_t>(c), 0};
}
// The reverse of typed(): character 0 tells a control to go by the scan code, as for arrows, Home
// or Delete.
Key extended(std::uint8_t scan_code) {
    return Key{0, scan_code};
}
MousePress press_at(int column, int row) {
    return MousePress{Cell{column, row}, MouseButton::left};
}

// What the screen shows at a control, as UTF-8.
std::string shown(Cell at, int cells) {
    return pickwell::screen_text(at, cells);
}

// Adds nothing of its own: it gives these tests their own suite name while they use the loop and
// the script helpers of LoopTest.
class ControlTest : public LoopTest {};

TEST_F(ControlTest, AnInputLineTakesUtf8TypedThroughTheLoop) {
    pickwell::InputLine line({5, 3}, 12, 40);
    loop.add(line);
    line.show();
    line.set_focus(true);
    script(keys::utf8_text("Café ½ über"));
    handle_script();
    EXPECT_EQ(line.text(), "Café ½ über");
    EXPECT_EQ(shown({5, 3}, 12), "Café ½ über ");
    // The position counts characters, not bytes: these 11 characters take 14 bytes in UTF-8.
    EXPECT_EQ(line.position(), 11u);
}

// One case: the keys to press in order, then the text and the cursor position, in characters, that
// must be left.
struct Editing {
    const char* name;
    std::vector<Key> keys;
    const char* text;
    std::size_t position;
};

class InputLineEditing : public ControlTest, public testing::WithParamInterface<Editing> {};

// Each case starts from "abcd" with the cursor at its end.
TEST_P(InputLineEditing, KeysMoveTheCursorAndEdit) {
    // Ten cells wide but at most six characters long, so the case that types e, f and g fills the
    // line at "abcdef" and loses the g.
    pickwell::InputLine line({1, 1}, 10, 6, "abcd");
    line.set_focus(true);
    // A focused line takes even the editing keys that change nothing, such as Left at the start or
    // a letter when it is full; if it gave them back, its dialog could act on them.
    for (const Key& k : GetParam().keys)
        EXPECT_TRUE(line.handle(k)) << "key " << int(k.character) << "/" << int(k.scan);
    EXPECT_EQ(line.text(), GetParam().text);
    EXPECT_EQ(line.position(), GetParam().position);
}

// In home_right_type the cursor goes from 4 to 0, then to 1; the X goes in there and moves it on
// to 2. The names become part of the test names, so GoogleTest needs them unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Keys, InputLineEditing,
    testing::Values(
        Editing{"backspace", {Key{8, 0}}, "abc", 3},
        Editing{"left_then_backspace", {extended(scan::kLeft), Key{8, 0}}, "abd", 2},
        Editing{"home_then_delete", {extended(scan::kHome), extended(scan::kDelete)}, "bcd", 0},
        Editing{"home_right_type",
                {extended(scan::kHome), extended(scan::kRight), typed('X')},
                "aXbcd",
                2},
        Editing{"end_after_home", {extended(scan::kHome), extended(scan::kEnd)}, "abcd", 4},
        Editing{"delete_at_the_end", {extended(scan::kDelete)}, "abcd", 4},
        Editing{"backspace_at_the_start", {extended(scan::kHome), Key{8, 0}}, "abcd", 0},
        Editing{"left_at_the_start", {extended(scan::kHome), extended(scan::kLeft)}, "abcd", 0},
        Editing{"type_past_the_maximum", {typed('e'), typed('f'), typed('g')}, "abcdef", 6},
        Editing{"code_page_437_character", {Key{0x82, 0}}, "abcdé", 5}),
    [](const testing::TestParamInfo<Editing>& info) { return std::string(info.param.name); });

TEST_F(ControlTest, AnInputLineLeavesEnterEscTabAndOtherKeysToItsDialog) {
    pickwell::InputLine line({1, 1}, 10);
    line.set_focus(true);
    // False means the key was not used, which lets the dialog press its default button, close or
    // move the focus. Character 19 stands for the control characters that are not text.
    for (const Key& k : {typed('\r'), typed(27), typed(9), extended(scan::kF1), Key{19, 0}})
        EXPECT_FALSE(line.handle(k)) << int(k.character) << "/" << int(k.scan);
    line.set_focus(false);
    EXPECT_FALSE(line.handle(typed('a')));  // no keys without the focus
    EXPECT_EQ(line.text(), "");
}

TEST_F(ControlTest, APasteGoesInAtTheCursorUpToTheMaximum) {
    textmode(C80);  // a DOS mode: no cell for the euro sign
    pickwell::InputLine line({1, 1}, 8, 10, "ab");
    line.set_focus(true);
    // The cursor starts after "ab"; without Home the paste would follow that text instead of going
    // before it.
    line.handle(extended(scan::kHome));
    // Seven characters are given and six go in: the tab and the newline each become a space, and
    // the carriage return at the end is dropped.
    EXPECT_EQ(line.insert("x\ty\nz€\r"), 6u);  // the euro sign has no cell: a replacement
    EXPECT_EQ(line.text(), "x y z?ab");
    EXPECT_EQ(line.position(), 6u);
    // Eight of the ten characters are in use, so only "12" fits. The result counts what went in,
    // not what was offered.
    EXPECT_EQ(line.insert("123456"), 2u);
    EXPECT_EQ(line.text(), "x y z?12ab");
}

TEST_F(ControlTest, ALongTextScrollsSidewaysWithTheCursor) {
    // Five cells, columns 3 to 7, for eight characters. With the cursor at position 8 the first
    // character shown is number 4, counted from 0, so the cursor stands at column 3 + 8 - 4 = 7.
    pickwell::InputLine line({3, 2}, 5, 20, "abcdefgh");
    line.show();
    line.set_focus(true);
    // The cursor at the end has the last cell; the text before it is shown to its left.
    EXPECT_EQ(shown({3, 2}, 5), "efgh ");
    EXPECT_EQ(line.cursor()->column, 7);
    line.handle(extended(scan::kHome));
    EXPECT_EQ(shown({3, 2}, 5), "abcde");
    EXPECT_EQ(line.cursor()->column, 3);
    // A click puts the cursor on the clicked character.
    line.handle(press_at(5, 2));
    EXPECT_EQ(line.position(), 2u);
    // Column 7 is the last cell, position 4 with nothing scrolled. Right then moves to position 5,
    // which has no cell until the text scrolls by one, hence "bcdef".
    line.handle(press_at(7, 2));
    line.handle(extended(scan::kRight));
    EXPECT_EQ(shown({3, 2}, 5), "bcdef");
    EXPECT_EQ(line.position(), 5u);
}

TEST_F(ControlTest, AnInputLineNeedsRoom) {
    EXPECT_THROW(pickwell::InputLine({1, 1}, 0), pickwell::MenuError);
    try {
        // Here the width is good and the maximum length is 0, which is refused with the same kind
        // of error as a width of 0.
        pickwell::InputLine({4, 7}, 10, 0);
        FAIL();
    } catch (const pickwell::MenuError& e) {
        EXPECT_EQ(e.problem(), pickwell::MenuProblem::bad_size);
        EXPECT_NE(std::string(e.what()).find("column 4, row 7"), std::string::npos) << e.what();
    }
}

TEST_F(ControlTest, ACheckBoxTurnsOverWithSpaceAndAClick) {
    pickwell::CheckBox box({2, 4}, "Wrap lines");
    std::vector<bool> changes;
    box.on_change([&](bool on) { changes.push_back(on); });
    box.show();
    EXPECT_EQ(shown({2, 4}, 14), "[ ] Wrap lines");
    box.set_focus(true);
    EXPECT_TRUE(box.handle(typed(' ')));
    EXPECT_EQ(shown({2, 4}, 14), "[X] Wrap lines");
    EXPECT_FALSE(box.handle(typed('x')));
    EXPECT_TRUE(box.handle(press_at(10, 4)));
    // The box and its label take 14 cells from column 2, so column 15 is the last that answers and
    // 16 the first that does not.
    EXPECT_FALSE(box.handle(press_at(16, 4)));  // past its label
    EXPECT_FALSE(box.checked());
    // One report for each real change, with the new state; the refused key and click add none.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(ControlTest, ARadioGroupMovesItsChoiceWithArrowsAndClicks) {
    pickwell::RadioGroup group({2, 4}, {"Date", "Title", "Size"}, 1);
    std::vector<std::size_t> changes;
    group.on_change([&](std::size_t k) { changes.push_back(k); });
    group.show();
    group.set_focus(true);
    EXPECT_EQ(shown({2, 5}, 9), "(*) Title");
    group.handle(extended(scan::kDown));
    group.handle(extended(scan::kDown));  // stays on the last
    EXPECT_EQ(group.selected(), 2u);
    EXPECT_EQ(shown({2, 5}, 9), "( ) Title");
    EXPECT_EQ(shown({2, 6}, 8), "(*) Size");
    group.handle(press_at(3, 4));
    EXPECT_EQ(group.selected(), 0u);
    // Two presses of Down gave a single 2: the second, on the last choice, changed nothing and so
    // was not reported.
    EXPECT_EQ(changes, (std::vector<std::size_t>{2, 0}));
    // Choices count from 0, so 2 is the last of three; a choice past the end throws rather than
    // being moved to the last.
    EXPECT_THROW(group.select(3), std::out_of_range);
    EXPECT_THROW(pickwell::RadioGroup({1, 1}, {}), pickwell::MenuError);
}

// The names count from 1 and the indexes from 0: index 7 is "Note 8".
std::vector<std::string> numbered(int n) {
    std::vector<std::string> items;
    for (int k = 1; k <= n; ++k)
        items.push_back("Note " + std::to_string(k));
    return items;
}

TEST_F(ControlTest, AListMovesItsHighlightAndScrollsToKeepItInView) {
    pickwell::ListBox list({10, 5}, 12, 4, numbered(10));
    list.show();
    list.set_focus(true);
    EXPECT_EQ(shown({10, 5}, 12), " Note 1    \u25B2");
    EXPECT_EQ(shown({10, 8}, 12), " Note 4    \u25BC");
    struct Step {
        std::uint8_t scan;
        std::size_t highlighted, first;
    };
    // Each step goes on from the one before. Page Down moves by the four rows, 1 to 5, and scrolls
    // just enough to show it: 5 - 3 = 2. Up from 9 to 8 stays within rows 6 to 9, so nothing
    // scrolls; Page Up to 4 lies above them, so 4 becomes the first row.
    for (const Step& s :
         {Step{scan::kDown, 1, 0}, Step{scan::kPageDown, 5, 2}, Step{scan::kEnd, 9, 6},
          Step{scan::kUp, 8, 6}, Step{scan::kPageUp, 4, 4}, Step{scan::kHome, 0, 0}}) {
        list.handle(extended(s.scan));
        EXPECT_EQ(list.highlighted(), s.highlighted) << int(s.scan);
        EXPECT_EQ(list.first_shown(), s.first) << int(s.scan);
    }
}

TEST_F(ControlTest, TypeAheadGoesToTheNextItemWithThatFirstLetter) {
    pickwell::ListBox list({1, 2}, 20, 3, {"apple", "Banana", "avocado", "cherry", "Apricot"});
    list.set_focus(true);
    std::vector<std::size_t> moves;
    list.on_highlight([&](std::size_t k) { moves.push_back(k); });
    // The search starts after the highlighted item, ignores case and wraps round, so repeating a
    // letter visits each match in turn.
    for (const char c : std::string("aaab"))
        list.handle(typed(c));
    // From apple: avocado, Apricot, round to apple; then Banana.
    EXPECT_EQ(moves, (std::vector<std::size_t>{2, 4, 0, 1}));
    // No item starts with z: the key must leave the highlight on Banana.
    list.handle(typed('z'));
    EXPECT_EQ(list.highlighted(), 1u);
}

TEST_F(ControlTest, TheWheelScrollsAListAndClicksHighlightAndChoose) {
    pickwell::ListBox list({10, 5}, 12, 4, numbered(10));
    std::vector<std::size_t> chosen;
    list.on_choose([&](std::size_t k) { chosen.push_back(k); });
    list.show();
    // One notch scrolls three rows, and the list takes it without having the focus.
    EXPECT_TRUE(list.handle(MouseWheel{Cell{12, 6}, 1}));
    EXPECT_EQ(list.first_shown(), 3u);
    EXPECT_EQ(list.highlighted(), 0u);  // the wheel leaves the highlight
    // Five notches would reach 3 + 15 = 18; the last page of ten items in four rows starts at 10 -
    // 4 = 6.
    list.handle(MouseWheel{Cell{12, 6}, 5});
    EXPECT_EQ(list.first_shown(), 6u);  // no further than the last page
    EXPECT_FALSE(list.handle(MouseWheel{Cell{30, 6}, -1}));
    // Row 6 is the second row of the list, so the item is 6 + 1 = 7. This first click only focuses
    // and highlights; a click on the item already highlighted chooses it, as Enter does.
    list.handle(press_at(12, 6));  // "Note 8"
    EXPECT_EQ(list.highlighted(), 7u);
    EXPECT_TRUE(list.focused());
    EXPECT_TRUE(chosen.empty());
    list.handle(press_at(12, 6));
    list.handle(typed('\r'));
    EXPECT_EQ(chosen, (std::vector<std::size_t>{7, 7}));
    // The scroll bar: its top arrow scrolls a row, the track below the thumb a page.
    list.handle(press_at(21, 5));
    EXPECT_EQ(list.first_shown(), 5u);
    // Back to the top, 5 - 9 stopping at 0, so that the thumb is high and row 7 is track below it;
    // the page then goes from 0 to 4.
    list.handle(MouseWheel{Cell{12, 6}, -3});
    list.handle(press_at(21, 7));
    EXPECT_EQ(list.first_shown(), 4u);
}

TEST_F(ControlTest, AListThroughTheLoopTakesKeysClicksAndTheWheel) {
    pickwell::ListBox list({10, 5}, 12, 4, numbered(10));
    loop.add(list);
    list.show();
    record_events();
    script(join({clicks::at(12, 7), keys::down(), keys::text("n")}));
    script({pickwell::console::MouseEvent{8 * 11, 8 * 5, 0, 1}});
    script(clicks::at(40, 20));  // not the list's
    handle_script();
    // Clicked on Note 3, down to Note 4, on to the next beginning with N; the wheel scrolled.
    EXPECT_EQ(list.highlighted(), 4u);
    // Item 4 came into view with 1 as the first row, and the notch of the wheel added three.
    EXPECT_EQ(list.first_shown(), 4u);
    // The first press recorded must be the one outside: a press that the list took would have come
    // before it.
    const auto outside = std::find_if(events.begin(), events.end(), [](const auto& e) {
        return std::holds_alternative<MousePress>(e);
    });
    // Must be an ASSERT: the next line dereferences the iterator, which is not allowed at the end.
    ASSERT_NE(outside, events.end());
    EXPECT_EQ(std::get<MousePress>(*outside).cell, (Cell{40, 20}));
}

TEST_F(ControlTest, AnEmptyListHasNoHighlightAndTakesItsKeys) {
    pickwell::ListBox list({1, 1}, 10, 3);
    list.set_focus(true);
    EXPECT_EQ(list.highlighted(), std::nullopt);
    EXPECT_TRUE(list.handle(extended(scan::kDown)));
    list.set_items({"one", "two"});
    // Past the end goes to the last item, unlike the select() of a radio group, which throws.
    list.highlight(5);
    EXPECT_EQ(list.highlighted(), 1u);
    // Item 1 is gone with the old items, so the highlight has to land on one that exists.
    list.set_items({"only"});
    EXPECT_EQ(list.highlighted(), 0u);
}

TEST_F(ControlTest, ATextViewScrollsOnlyWhenLongerThanItsRows) {
    pickwell::TextView text({1, 1}, 11, 2, "one two three four five six");
    // Wrapped at ten columns the lines are "one two", "three four" and "five six"; "three" would
    // make the first 13 long.
    EXPECT_EQ(text.lines(), 3u);  // ten columns of text, the eleventh the scroll bar's
    EXPECT_TRUE(text.takes_focus());
    text.show();
    text.set_focus(true);
    EXPECT_EQ(shown({1, 1}, 10), "one two   ");
    text.handle(extended(scan::kEnd));
    // Three lines in two rows leave one line to scroll, so End stops at 1 and the last line is on
    // the bottom row.
    EXPECT_EQ(text.first_shown(), 1u);
    EXPECT_EQ(shown({1, 2}, 10), "five six  ");
    pickwell::TextView short_text({1, 5}, 20, 2, "fits");
    EXPECT_FALSE(short_text.takes_focus());
}

}  // namespace
}  // namespace loop_tests
