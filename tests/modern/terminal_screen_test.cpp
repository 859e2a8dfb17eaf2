// The terminal-sized screen that the modern layer takes: it follows the host's display size,
// the menu bar spans its top row at every width and pull-downs stay on it; and its cells show
// characters beyond code page 437, which are read back as they were drawn.
#include <pickwell/conio.h>
#include <pickwell/menu_bar.h>
#include <pickwell/popup_menu.h>
#include <pickwell/screen.h>
#include <pickwell/terminal_screen.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "console/low_memory.h"
#include "tests/library/fixture.h"

namespace {

namespace keys = pickwell::console::keys;
using library_tests::text_at;
using pickwell::console::ScreenSize;
using testing_support::attr_at;

class TerminalScreenTest : public library_tests::MenuTest {
  protected:
    // The host's display has `size`; the PC takes it at its next input query.
    void resize(ScreenSize size) {
        host().set_display_size(size);
        kbhit();
    }
    static ScreenSize screen_size() {
        text_info info{};
        gettextinfo(&info);
        return {info.screenwidth, info.screenheight};
    }
    // Whether the cells from `from` to `to` of `row` are blanks in `attribute`.
    static bool all_blank_in(int row, int from, int to, std::uint8_t attribute) {
        for (int col = from; col <= to; ++col)
            if (text_at(row, col, col) != " " || attr_at(col, row) != attribute) return false;
        return true;
    }
};

TEST_F(TerminalScreenTest, AHostWithoutASizeKeeps80x25AndATextModeIsADosMode) {
    pickwell::fill_screen(pickwell::Color::blue);
    EXPECT_TRUE(pickwell::console::terminal_screen());
    EXPECT_EQ(screen_size(), (ScreenSize{80, 25}));
    textmode(C80);
    EXPECT_FALSE(pickwell::console::terminal_screen());
    resize({120, 40});
    EXPECT_EQ(screen_size(), (ScreenSize{80, 25}));
}

TEST_F(TerminalScreenTest, TheScreenFollowsTheDisplayInTheBiosDataAreaAndGettextinfo) {
    host().set_display_size({80, 24});
    pickwell::fill_screen(pickwell::Color::black);
    pickwell::draw_text({3, 2}, "kept", pickwell::Color::white, pickwell::Color::black);
    for (const ScreenSize size :
         {ScreenSize{120, 40}, ScreenSize{70, 20}, ScreenSize{200, 60}, ScreenSize{255, 255},
          ScreenSize{128, 200}, ScreenSize{80, 24}, ScreenSize{300, 1000}}) {
        SCOPED_TRACE(std::to_string(size.cols) + "x" + std::to_string(size.rows));
        resize(size);
        // Up to 255 columns and 255 rows.
        const ScreenSize taken{std::min(size.cols, 255), std::min(size.rows, 255)};
        EXPECT_EQ(screen_size(), taken);
        auto& low = pickwell::console::machine().low_memory();
        const auto word = [&](std::size_t at) { return low.byte(at) | low.byte(at + 1) << 8; };
        EXPECT_EQ(word(pickwell::console::bda::kColumns), taken.cols);
        EXPECT_EQ(low.byte(pickwell::console::bda::kLastRow), taken.rows - 1);
        // The page's bytes in 2 KB steps, at most the 32 KB that the word and far pointers
        // reach (130050 bytes at 255x255).
        const int page = (taken.cols * taken.rows * 2 + 2047) / 2048 * 2048;
        EXPECT_EQ(word(pickwell::console::bda::kPageBytes), std::min(page, 0x8000));
        // What was drawn keeps its cells.
        EXPECT_EQ(pickwell::screen_text({3, 2}, 4), "kept");
    }
}

TEST_F(TerminalScreenTest, A255x255ScreenIsDrawnAndReadBackToItsLastCell) {
    host().set_display_size({255, 255});
    pickwell::fill_screen(pickwell::Color::blue);
    ASSERT_EQ(screen_size(), (ScreenSize{255, 255}));
    // Past the 32 KB that a DOS mode has: the last row, and a wide character in its last cells.
    pickwell::draw_text({1, 255}, "first", pickwell::Color::white, pickwell::Color::blue);
    pickwell::draw_text({250, 255}, "ok测试", pickwell::Color::yellow, pickwell::Color::red);
    EXPECT_EQ(pickwell::screen_text({1, 255}, 5), "first");
    EXPECT_EQ(pickwell::screen_text({250, 255}, 6), "ok测试");
    EXPECT_EQ(attr_at(255, 255), attr_at(250, 255));
    EXPECT_EQ(pickwell::console::screen().glyph_at(254, 254), pickwell::console::kWideTail);
    EXPECT_EQ(pickwell::last_cell().column, 255);
    EXPECT_EQ(pickwell::last_cell().row, 255);
    // conio reaches it as well.
    gotoxy(255, 255);
    EXPECT_EQ(wherex(), 255);
    EXPECT_EQ(wherey(), 255);
}

TEST_F(TerminalScreenTest, ShrunkAndGrownAgainItKeepsWhatFitsAndGrowsBlank) {
    host().set_display_size({255, 255});
    pickwell::fill_screen(pickwell::Color::blue);
    pickwell::draw_text({3, 2}, "kept", pickwell::Color::white, pickwell::Color::blue);
    pickwell::draw_text({250, 250}, "gone", pickwell::Color::white, pickwell::Color::blue);
    const std::uint8_t blank_attr = attr_at(255, 255);
    resize({80, 24});
    ASSERT_EQ(screen_size(), (ScreenSize{80, 24}));
    EXPECT_EQ(pickwell::screen_text({3, 2}, 4), "kept");
    resize({255, 255});
    ASSERT_EQ(screen_size(), (ScreenSize{255, 255}));
    EXPECT_EQ(pickwell::screen_text({3, 2}, 4), "kept");
    // What lay beyond 80x24 is gone: those cells come back blank, in the light grey on black
    // that a new cell has.
    EXPECT_TRUE(all_blank_in(250, 250, 253, 0x07));
    EXPECT_TRUE(all_blank_in(255, 1, 255, 0x07));
    EXPECT_NE(blank_attr, 0x07);
}

class BarOnTheTerminalScreen : public TerminalScreenTest {
  protected:
    BarOnTheTerminalScreen() {
        host().set_display_size({80, 24});
        bar.emplace(std::vector<pickwell::PullDown>{
            {"File", 0, {{"Open", 0, {}}}},
            {"Help", 0, {{"About this program, what it can do for you and who wrote it", 0, {}}}},
        });
    }
    std::optional<pickwell::MenuBar> bar;
};

TEST_F(BarOnTheTerminalScreen, SpansEachWidthAndItsPulldownsStayOnTheScreen) {
    for (const ScreenSize size : {ScreenSize{80, 24}, ScreenSize{120, 40}, ScreenSize{70, 20}}) {
        SCOPED_TRACE(std::to_string(size.cols) + "x" + std::to_string(size.rows));
        resize(size);
        bar->show();
        ASSERT_EQ(screen_size(), size);
        EXPECT_EQ(text_at(1, 1, 12), " File  Help ");
        const std::uint8_t bar_colours = attr_at(12, 1);
        EXPECT_TRUE(all_blank_in(1, 13, size.cols, bar_colours));

        script(keys::alt_with('h'));
        bar->handle_next();
        ASSERT_EQ(bar->open_pulldowns(), 1u);
        // The long item's row, wherever the pull-down had to go to stay on the screen.
        const std::string row = text_at(3, 1, size.cols);
        const auto at = row.find("About this program");
        ASSERT_NE(at, std::string::npos);
        const int frame_right = static_cast<int>(row.find_last_not_of(' ', row.size()));
        EXPECT_LE(frame_right + 1 + 2, size.cols);  // its shadow too
        script(keys::esc());
        bar->handle_next();
        script(keys::esc());
        bar->handle_next();
    }
}

TEST_F(BarOnTheTerminalScreen, TakenAwayItGivesBackTheRowAtANewWidth) {
    pickwell::fill_screen(pickwell::Color::cyan);
    const std::uint8_t under = attr_at(60, 1);
    bar->show();
    resize({70, 20});
    bar->hide();
    EXPECT_EQ(attr_at(13, 1), under);
    EXPECT_EQ(attr_at(70, 1), under);
}

TEST_F(TerminalScreenTest, ACentredPopupStaysInTheMiddleOfEachSize) {
    host().set_display_size({80, 24});
    pickwell::PopupMenu menu({{"One", 0, {}}, {"Two", 0, {}}});
    for (const ScreenSize size : {ScreenSize{80, 24}, ScreenSize{120, 40}, ScreenSize{40, 12}}) {
        resize(size);
        std::optional<int> row;
        int left = 0;
        host().checkpoint([&] {
            for (int r = 1; r <= size.rows && !row; ++r) {
                const std::string line = text_at(r, 1, size.cols);
                if (const auto at = line.find(" One "); at != std::string::npos) {
                    row = r;
                    left = static_cast<int>(at) + 1;
                }
            }
        });
        script(keys::esc());
        menu.choose();
        ASSERT_TRUE(row.has_value());
        const int middle_col = left + 2;
        EXPECT_NEAR(middle_col, size.cols / 2, 4);
        EXPECT_NEAR(*row, size.rows / 2, 2);
    }
}

}  // namespace
