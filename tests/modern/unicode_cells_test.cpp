// Text in every script on the terminal-sized screen: CJK and emoji in two cells, combining marks
// with their base, in a menu and with draw_text, read back from the headless host's screen and
// through a terminal emulator (libvterm) from the terminal host's frames; and a DOS mode whose
// video memory holds exactly the code page 437 bytes it always did.
#include <pickwell/conio.h>
#include <pickwell/menu_bar.h>
#include <pickwell/popup_menu.h>
#include <pickwell/screen.h>
#include <pickwell/text.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hosts/terminal/frame_writer.h"
#include "tests/library/fixture.h"
#include "tests/support/vterm_screen.h"

namespace {

namespace keys = pickwell::console::keys;
using library_tests::text_at;
using pickwell::Color;
using pickwell::console::kWideTail;
using pickwell::console::screen;

// Mixed scripts: two CJK characters, an emoji, e with a combining acute, and ASCII.
constexpr std::string_view kMixed = "测试 😀 e\u0301! ok";
// The cells it takes: 2 + 2 + 1 + 2 + 1 + 1 + 1 + 1 + 1 + 1.
constexpr int kMixedCells = 13;

class UnicodeCellsTest : public library_tests::MenuTest {
  protected:
    // What a terminal shows of the PC's screen after the terminal host's frame writer drew it.
    static std::unique_ptr<testing_support::VtScreen> through_a_terminal() {
        using namespace pickwell::console::terminal;
        const pickwell::console::Frame frame{screen(), std::nullopt};
        FrameWriter writer({});
        auto vt = std::make_unique<testing_support::VtScreen>(screen().width(), screen().height());
        writer.forget(TerminalSize{screen().width(), screen().height()});
        vt->feed(writer.update(image_of(frame)));
        return vt;
    }
};

TEST_F(UnicodeCellsTest, DrawTextShowsWideAndCombiningCharactersAndReadsThemBack) {
    pickwell::fill_screen(Color::black);
    EXPECT_EQ(pickwell::draw_text({5, 3}, kMixed, Color::yellow, Color::blue), kMixedCells);
    EXPECT_EQ(pickwell::screen_width(kMixed), static_cast<std::size_t>(kMixedCells));
    EXPECT_EQ(pickwell::screen_text({5, 3}, kMixedCells), kMixed);
    // Each wide character's right half is a cell of its own, in the same colours.
    EXPECT_EQ(screen().glyph_at(5, 2), kWideTail);
    EXPECT_EQ(screen().at(5, 2).attr, screen().at(4, 2).attr);
    EXPECT_EQ(text_at(3, 5 + kMixedCells, 5 + kMixedCells), " ");

    const auto terminal = through_a_terminal();
    const testing_support::VtScreen& vt = *terminal;
    const std::u32string row = vt.row(3);
    EXPECT_EQ(row[4], U'测');
    EXPECT_EQ(row[6], U'试');
    EXPECT_EQ(row[9], U'😀');
    EXPECT_EQ(row[12], U'e');
    EXPECT_EQ(row[13], U'!');
    EXPECT_EQ(row[15], U'o');
    EXPECT_EQ(vt.cell(17, 3).ch, U'k');
    EXPECT_EQ(vt.cell(18, 3).ch, U' ');
}

TEST_F(UnicodeCellsTest, AMenuShowsItsItemsInEveryScriptAndGivesBackTheTextUnderIt) {
    pickwell::fill_screen(Color::black);
    pickwell::draw_text({1, 5}, "下 under", Color::white, Color::black);
    pickwell::MenuBar bar(
        {{"File 文件", 'f', {{"Open 打开 😀", 'o', {}}, {"Cafe\u0301", 'c', {}}}}});
    bar.show();
    EXPECT_EQ(pickwell::screen_text({2, 1}, 9), "File 文件");
    script(keys::alt_with('f'));
    bar.handle_next();
    // The pull-down's first item, wherever its frame put it on row 3.
    const std::string row3 = pickwell::screen_text({1, 3}, 30);
    EXPECT_NE(row3.find("Open 打开 😀"), std::string::npos) << row3;
    EXPECT_NE(pickwell::screen_text({1, 4}, 30).find("Cafe\u0301"), std::string::npos);
    const auto terminal = through_a_terminal();
    const testing_support::VtScreen& vt = *terminal;
    EXPECT_TRUE(vt.contains("打")) << vt.text();
    EXPECT_TRUE(vt.contains("😀")) << vt.text();
    script(keys::esc());
    bar.handle_next();
    script(keys::esc());
    bar.handle_next();
    bar.hide();
    EXPECT_EQ(pickwell::screen_text({1, 5}, 8), "下 under");
}

TEST_F(UnicodeCellsTest, APopupOverWideTextGivesItBackAndItsShadowKeepsTheCharacters) {
    pickwell::fill_screen(Color::blue);
    for (int row = 5; row <= 12; ++row)
        pickwell::draw_text({1, row}, "你好，世界 Γειά σου 你好，世界 Γειά σου", Color::yellow,
                            Color::blue);
    pickwell::PopupMenu menu({5, 6}, {{"Close", 0, {}}});
    std::string shadowed;
    host().checkpoint([&] { shadowed = pickwell::screen_text({1, 9}, 40); });
    script(keys::esc());
    menu.choose();
    // The shadow's row, under the menu's bottom edge, shows the characters in other colours.
    EXPECT_NE(shadowed.find("σου 你好"), std::string::npos) << shadowed;
    for (int row = 5; row <= 12; ++row)
        EXPECT_EQ(pickwell::screen_text({1, row}, 39), "你好，世界 Γειά σου 你好，世界 Γειά σου")
            << row;
}

TEST_F(UnicodeCellsTest, ADosModeKeepsCodePage437BytesInVideoMemory) {
    textmode(C80);
    std::vector<char> before(2 * 80);
    pickwell::draw_text({1, 1}, kMixed, Color::white, Color::black);
    gettext(1, 1, 80, 1, before.data());
    // One replacement cell a character, the marks dropped, as on the PC: "?? ? e! ok".
    EXPECT_EQ(text_at(1, 1, 10), "?? ? e! ok");
    EXPECT_EQ(screen().glyphs(), nullptr);
    const auto* memory =
        reinterpret_cast<const char*>(pickwell::console::machine().video().bytes());
    EXPECT_TRUE(std::equal(before.begin(), before.end(), memory));
    EXPECT_EQ(pickwell::screen_text({1, 1}, 10), "?? ? e! ok");
}

}  // namespace
