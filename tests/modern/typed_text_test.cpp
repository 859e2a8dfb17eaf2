// Characters beyond code page 437 typed on the terminal-sized screen: each reaches the program as
// a Key whose text() is the character, and an InputLine holds and shows them, a wide one in two
// cells and a combining mark with the character before it, moving and taking them away by
// character; a list and a label show what was typed. On a DOS mode the same keys type nothing,
// as before.
#include <pickwell/conio.h>
#include <pickwell/dialog.h>
#include <pickwell/headless_host.h>
#include <pickwell/input_line.h>
#include <pickwell/list_box.h>
#include <pickwell/scan_codes.h>
#include <pickwell/screen.h>
#include <pickwell/terminal_screen.h>
#include <pickwell/text.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/modern/loop_fixture.h"

namespace {

namespace keys = pickwell::console::keys;
namespace scan = pickwell::console::scan;
using pickwell::Key;

// é is in code page 437; ✓, the CJK, the emoji and the combining acute are not.
constexpr std::string_view kTyped = "é✓测试😀e\u0301!";
// Its characters (e with its mark is one) and the cells they take: 1 + 1 + 2 + 2 + 2 + 1 + 1.
constexpr std::size_t kCharacters = 7;
constexpr int kCells = 10;

class TypedTextTest : public loop_tests::LoopTest {
  protected:
    // The text of every key that reaches the program, as UTF-8.
    std::string typed_through_the_loop(std::string_view text) {
        std::string got;
        loop.on_event([&](const pickwell::Event& e) {
            if (const auto* key = std::get_if<Key>(&e)) got += key->utf8();
        });
        script(keys::utf8_text(text));
        handle_script();
        return got;
    }
};

TEST_F(TypedTextTest, EveryCharacterReachesTheProgramOnTheTerminalSizedScreen) {
    pickwell::console::use_terminal_screen();
    EXPECT_EQ(typed_through_the_loop(kTyped), kTyped);
}

TEST_F(TypedTextTest, TheKeyOfACharacterBeyondCodePage437CarriesItAlone) {
    pickwell::console::use_terminal_screen();
    record_events();
    script(keys::utf8_text("测"));
    handle_script();
    ASSERT_EQ(events.size(), 1u);
    const Key key = std::get<Key>(events[0]);
    EXPECT_EQ(key.unicode, U'测');
    EXPECT_EQ(key.text(), U'测');
    EXPECT_EQ(key.character, 0);
    EXPECT_EQ(key.scan, 0);
    EXPECT_EQ(key.utf8(), "测");
}

TEST_F(TypedTextTest, OnADosModeOnlyCodePage437CharactersArrive) {
    textmode(C80);
    EXPECT_EQ(typed_through_the_loop(kTyped), "ée!");
}

struct Screen {
    const char* name;
    bool dos_mode;
    const char* text;      // what the line holds after kTyped
    std::size_t position;  // its characters
    int cells;             // the cells they take
};

class InputLineOnEachScreen : public TypedTextTest, public testing::WithParamInterface<Screen> {};

TEST_P(InputLineOnEachScreen, HoldsAndShowsWhatTheScreenCanShow) {
    if (GetParam().dos_mode) textmode(C80);
    pickwell::InputLine line({5, 3}, 20, 40);
    loop.add(line);
    line.show();
    line.set_focus(true);
    script(keys::utf8_text(kTyped));
    handle_script();
    EXPECT_EQ(line.text(), GetParam().text);
    EXPECT_EQ(line.position(), GetParam().position);
    EXPECT_EQ(pickwell::screen_text({5, 3}, GetParam().cells + 1),
              std::string(GetParam().text) + " ");
    EXPECT_EQ(line.cursor()->column, 5 + GetParam().cells);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, InputLineOnEachScreen,
    testing::Values(Screen{"terminal_sized", false, kTyped.data(), kCharacters, kCells},
                    Screen{"dos_mode", true, "ée!", 3, 3}),
    [](const testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

struct Edit {
    const char* name;
    std::vector<Key> keys;
    const char* text;
    std::size_t position;
    int cursor_column;  // the line starts at column 1
};

class WideAndCombiningEditing : public TypedTextTest, public testing::WithParamInterface<Edit> {};

Key extended(std::uint8_t scan_code) {
    return Key{0, scan_code};
}

const Key kBackspace{8, 0};

// Each case starts from "a测e\u0301b" with the cursor at its end: cells a, 测 (two), é, b.
TEST_P(WideAndCombiningEditing, MovesAndTakesAwayWholeCharacters) {
    pickwell::InputLine line({1, 1}, 10, 10, "a测e\u0301b");
    line.show();
    line.set_focus(true);
    for (const Key& k : GetParam().keys)
        EXPECT_TRUE(line.handle(k));
    EXPECT_EQ(line.text(), GetParam().text);
    EXPECT_EQ(line.position(), GetParam().position);
    EXPECT_EQ(line.cursor()->column, GetParam().cursor_column);
    EXPECT_EQ(pickwell::screen_text({1, 1}, 6),
              std::string(GetParam().text) +
                  std::string(6 - pickwell::screen_width(GetParam().text), ' '));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, WideAndCombiningEditing,
    testing::Values(Edit{"at_the_end", {}, "a测e\u0301b", 4, 6},
                    Edit{"backspace_takes_the_base_with_its_mark",
                         {extended(scan::kLeft), kBackspace},
                         "a测b",
                         2,
                         4},
                    Edit{"left_passes_a_wide_character_at_once",
                         {extended(scan::kLeft), extended(scan::kLeft), extended(scan::kLeft)},
                         "a测e\u0301b",
                         1,
                         2},
                    Edit{"delete_takes_the_wide_character",
                         {extended(scan::kHome), extended(scan::kRight), extended(scan::kDelete)},
                         "ae\u0301b",
                         1,
                         2},
                    Edit{"a_mark_typed_joins_the_character_before",
                         {Key{0, 0, U'\u0308'}},
                         "a测e\u0301b\u0308",
                         4,
                         6},
                    Edit{"a_mark_at_the_start_is_dropped",
                         {extended(scan::kHome), Key{0, 0, U'\u0308'}},
                         "a测e\u0301b",
                         0,
                         1},
                    Edit{"a_question_mark_where_a_wide_character_was",
                         {extended(scan::kHome), extended(scan::kRight), extended(scan::kDelete),
                          Key{'?', 0}},
                         "a?e\u0301b",
                         2,
                         3}),
    [](const testing::TestParamInfo<Edit>& info) { return std::string(info.param.name); });

TEST_F(TypedTextTest, AClickOnEitherHalfOfAWideCharacterPutsTheCursorBeforeIt) {
    pickwell::InputLine line({1, 1}, 10, 10, "a测b");
    line.show();
    line.set_focus(true);
    for (const int column : {2, 3}) {
        line.handle(pickwell::MousePress{{column, 1}, pickwell::MouseButton::left});
        EXPECT_EQ(line.position(), 1u) << column;
    }
    line.handle(pickwell::MousePress{{4, 1}, pickwell::MouseButton::left});
    EXPECT_EQ(line.position(), 2u);
}

TEST_F(TypedTextTest, ALongLineScrollsByCellsKeepingTheCursorShown) {
    pickwell::InputLine line({1, 1}, 5, 20, "测试测试");
    line.show();
    line.set_focus(true);
    // Eight cells of text in five: the cursor's cell last, two wide characters before it.
    EXPECT_EQ(line.cursor()->column, 5);
    EXPECT_EQ(pickwell::screen_text({1, 1}, 5), "测试 ");
    line.handle(extended(scan::kHome));
    EXPECT_EQ(line.cursor()->column, 1);
    EXPECT_EQ(pickwell::screen_text({1, 1}, 4), "测试");
}

TEST_F(TypedTextTest, AListAndALabelShowTheTextInEveryScript) {
    pickwell::ListBox list({1, 1}, 12, 3, {"测试 ✓", "Zoe\u0308?"});
    pickwell::Label label({1, 5}, "标签 é ok");
    list.show();
    label.show();
    EXPECT_EQ(pickwell::screen_text({1, 1}, 12), " 测试 ✓     ");
    EXPECT_EQ(pickwell::screen_text({1, 2}, 12), " Zoe\u0308?       ");
    EXPECT_EQ(pickwell::screen_text({1, 5}, 9), "标签 é ok");
    // A '?' where a wide character was shows as itself.
    list.set_items({"?? ✓"});
    EXPECT_EQ(pickwell::screen_text({1, 1}, 12), " ?? ✓       ");
    label.set_text("ok");
    EXPECT_EQ(pickwell::screen_text({1, 5}, 10), "ok        ");
}

}  // namespace
