// The characters beyond code page 437 under what the modern layer draws: a literal written over
// one shows itself (its byte '?' included), and what saves the screen under it (pop-ups,
// pull-downs, the bar, dialogs) gives back exactly the characters that were there, a shadow
// darkening them meanwhile, and wide characters cut by their edges whole again.
#include <pickwell/dialog.h>
#include <pickwell/menu_bar.h>
#include <pickwell/popup_menu.h>
#include <pickwell/screen.h>
#include <pickwell/video_memory.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "console/saved_glyphs.h"
#include "tests/modern/loop_fixture.h"
#include "tests/modern/script_names.h"

namespace loop_tests {
namespace {

using namespace script_names;
using pickwell::Cell;
using pickwell::Color;
using pickwell::console::screen;

constexpr std::uint8_t kShadow = 0x08;

// What every cell shows, with its attribute.
struct Shown {
    std::uint8_t ch, attr;
    pickwell::console::Glyph glyph;
    friend bool operator==(const Shown&, const Shown&) = default;
};

std::vector<Shown> every_cell() {
    std::vector<Shown> cells;
    for (int row = 0; row < screen().height(); ++row)
        for (int col = 0; col < screen().width(); ++col)
            cells.push_back({screen().at(col, row).ch, screen().at(col, row).attr,
                             screen().glyph_at(col, row)});
    return cells;
}

std::vector<std::string> rows_text() {
    std::vector<std::string> rows;
    for (int row = 1; row <= screen().height(); ++row)
        rows.push_back(pickwell::screen_text(Cell{1, row}, screen().width()));
    return rows;
}

class SavedGlyphsTest : public LoopTest {
  protected:
    void SetUp() override { pickwell::fill_screen(Color::blue); }

    // Rows of CJK, emoji, combining marks, Greek and literal '?' beside them, every other row
    // one column further right, so that the edges of what opens cut wide characters in half.
    static void fill_with_every_script() {
        constexpr std::string_view kRows[] = {
            "测试你好世界测试你好世界测试你好世界测试你好世界测试你好世界测试你好世界测试你好",
            "😀 e\u0301?测?试 Γειά σου 😀 e\u0301?测?试 Γειά σου 😀 e\u0301?测?试 Γειά σου 😀",
        };
        for (int row = 1; row <= screen().height(); ++row)
            pickwell::draw_text(Cell{1 + row % 2, row}, kRows[row / 2 % 2], Color::yellow,
                                Color::blue);
    }
};

// draw_text in the colours of the text under it: each literal shows itself, and a wide
// character it cuts in half loses its other half.
TEST_F(SavedGlyphsTest, ALiteralOverACharacterBeyondCodePage437ShowsItself) {
    struct Case {
        std::string_view under;
        int column;
        std::string_view over;
        std::string_view shown;  // the first five cells of the row
    };
    const Case cases[] = {
        {"测试!", 1, "?", "? 试!"},     {"测试!", 2, "?", " ?试!"},  {"测试!", 1, "??", "??试!"},
        {"测试!", 3, "?", "测? !"},     {"😀ab", 1, "?", "? ab "},    {"e\u0301xy", 1, "?", "?xy  "},
        {"e\u0301xy", 1, "e", "exy  "}, {"测试!", 2, "??", " ?? !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.under) + " / " + std::string(c.over));
        pickwell::fill_screen(Color::blue);
        pickwell::draw_text(Cell{1, 3}, c.under, Color::yellow, Color::blue);
        pickwell::draw_text(Cell{c.column, 3}, c.over, Color::yellow, Color::blue);
        EXPECT_EQ(pickwell::screen_text(Cell{1, 3}, 5), c.shown);
    }
}

// Cells 2 to 5 of "测试你好" saved, written over and put back: the halves of 测 and 你 that lie
// outside them come back too, unless something else was written there meanwhile.
TEST_F(SavedGlyphsTest, PuttingBackARectangleMakesTheWideCharactersItsEdgesCutWhole) {
    struct Case {
        int written_beside;      // the column written outside the rectangle meanwhile, 0 for none
        std::string_view shown;  // the first nine cells
    };
    const Case cases[] = {{0, "测试你好 "}, {1, "X 试你好 "}, {6, "测试 X好 "}, {9, "测试你好X"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written_beside);
        pickwell::fill_screen(Color::blue);
        pickwell::draw_text(Cell{1, 4}, "测试你好", Color::yellow, Color::blue);
        std::vector<char> cells(2 * 4);
        gettext(2, 4, 5, 4, cells.data());
        const pickwell::console::SavedGlyphs glyphs(2, 4, 5, 4);
        pickwell::draw_text(Cell{2, 4}, "abcd", Color::white, Color::black);
        EXPECT_EQ(pickwell::screen_text(Cell{1, 4}, 8), " abcd 好");
        if (c.written_beside != 0)
            pickwell::draw_text(Cell{c.written_beside, 4}, "X", Color::yellow, Color::blue);
        puttext(2, 4, 5, 4, cells.data());
        glyphs.restore();
        EXPECT_EQ(pickwell::screen_text(Cell{1, 4}, 9), c.shown);
    }
}

// Each of these opens over the whole screen of text and closes again; `open` calls the
// checkpoint while it is open.
struct Opener {
    const char* name;
    std::function<void(pickwell::console::HeadlessHost&, pickwell::EventLoop&,
                       std::function<void()>)>
        open;
};

TEST_F(SavedGlyphsTest, WhatOpensOverTextInEveryScriptGivesItBackAndItsShadowKeepsIt) {
    const Opener openers[] = {
        {"a pop-up",
         [](pickwell::console::HeadlessHost& host, pickwell::EventLoop&,
            std::function<void()> check) {
             pickwell::PopupMenu menu(Cell{6, 5}, {{"Close it", 0, {}}, {"Stay", 0, {}}});
             host.checkpoint(check);
             host.push(keys::esc());
             menu.choose();
         }},
        {"a pull-down of the bar",
         [](pickwell::console::HeadlessHost& host, pickwell::EventLoop&,
            std::function<void()> check) {
             pickwell::MenuBar bar({{"File", 'f', {{"Open 打开", 'o', {}}, {"Quit", 'q', {}}}},
                                    {"Edit", 'e', {{"Copy", 'c', {}}}}});
             bar.show();
             host.push(keys::alt_with('f'));
             bar.handle_next();
             host.checkpoint(check);
             host.push(keys::esc());
             bar.handle_next();
             host.push(keys::esc());
             bar.handle_next();
             bar.hide();
         }},
        {"a confirmation",
         [](pickwell::console::HeadlessHost& host, pickwell::EventLoop& loop,
            std::function<void()> check) {
             host.checkpoint(check);
             host.push(keys::esc());
             pickwell::confirm(loop, "Quit? 退出");
         }},
    };
    for (const Opener& opener : openers) {
        SCOPED_TRACE(opener.name);
        pickwell::fill_screen(Color::blue);
        fill_with_every_script();
        const std::vector<Shown> before = every_cell();
        const std::vector<std::string> text = rows_text();
        int shadowed = 0;
        opener.open(host(), loop, [&] {
            const std::vector<Shown> now = every_cell();
            // A shadowed half of a wide character whose other half is covered is a blank.
            const auto other_half_covered = [&](std::size_t k) {
                const std::size_t other =
                    before[k].glyph == pickwell::console::kWideTail ? k - 1 : k + 1;
                const bool wide =
                    before[k].glyph == pickwell::console::kWideTail ||
                    (k + 1 < before.size() && before[k + 1].glyph == pickwell::console::kWideTail);
                return wide && now[other].attr != kShadow && !(now[other] == before[other]);
            };
            for (std::size_t k = 0; k < now.size(); ++k) {
                if (now[k].attr != kShadow || before[k].attr == kShadow || other_half_covered(k))
                    continue;
                ++shadowed;
                EXPECT_EQ(now[k].ch, before[k].ch) << k;
                EXPECT_EQ(now[k].glyph, before[k].glyph) << k;
            }
        });
        EXPECT_GT(shadowed, 0);
        EXPECT_EQ(rows_text(), text);
        EXPECT_TRUE(every_cell() == before);
    }
}

}  // namespace
}  // namespace loop_tests
