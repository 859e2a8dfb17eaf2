// The last screen as the main screen gets it: the rows between the first and the last that are
// not blank, trailing blanks dropped, glyphs as the locale shows them (characters beyond code
// page 437 too), nothing for a blank screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hosts/terminal/last_screen.h"

namespace pickwell::console::terminal {
namespace {

class LastScreenTest : public ::testing::Test {
  protected:
    void put(int col, int row, std::string_view text) {
        for (const char c : text)
            video_.set(col++, row, Cell{static_cast<std::uint8_t>(c), 0x1F});
    }
    // A character beyond code page 437 at (`col`, `row`), as the modern layer writes one: its
    // replacement byte in video memory, the code points beside it.
    void put_glyph(int col, int row, std::u32string_view code_points, bool wide) {
        video_.set_glyph(col, row, Cell{'?', 0x1F}, video_.glyph_for(code_points), wide);
    }
    std::string text(bool utf8 = true) {
        std::string out;
        last_screen_text(Frame{video_, std::nullopt}, GlyphTable(utf8), out);
        return out;
    }
    VideoMemory video_;
};

TEST_F(LastScreenTest, ABlankScreenLeavesNothing) {
    EXPECT_EQ(text(), "");
    video_.fill_row(3, 0, kDefaultScreenSize.cols - 1, Cell{0, 0x4F});
    EXPECT_EQ(text(), "") << "byte 0 shows as a blank";
}

TEST_F(LastScreenTest, RowsFromTheFirstToTheLastThatShowSomething) {
    put(2, 4, "first");
    put(0, 6, "third");
    EXPECT_EQ(text(), "  first\r\n\r\nthird\r\n");
}

TEST_F(LastScreenTest, AFullRowKeepsEveryCell) {
    put(0, 24, std::string(kDefaultScreenSize.cols, 'x'));
    EXPECT_EQ(text(), std::string(kDefaultScreenSize.cols, 'x') + "\r\n");
}

TEST_F(LastScreenTest, LineCharactersAsTheLocaleShowsThem) {
    put(0, 0, "\xC9\xCD\xBB");
    EXPECT_EQ(text(true), "\u2554\u2550\u2557\r\n");
    EXPECT_EQ(text(false), "+=+\r\n");
}

TEST_F(LastScreenTest, CharactersBeyondCodePage437AsTheLocaleShowsThem) {
    struct Case {
        std::u32string code_points;
        bool wide;
        std::string utf8;      // on a UTF-8 terminal
        std::string stand_in;  // on any other, as the screen shows it there
    };
    const std::vector<Case> cases{
        {U"\u4F60", true, "\u4F60", "??"},              // CJK: once for its two cells
        {U"\U0001F30D", true, "\U0001F30D", "??"},      // an emoji
        {U"e\u0301", false, "e\u0301", "?"},            // a character and its mark whole
        {U"\u0928\u0947", false, "\u0928\u0947", "?"},  // a vowel sign on its consonant
        {U"a\u0007\u009B", false, "a??", "?"},          // controls cannot act
        {U"\U0001D400\u20D0\u20D1", false, "\U0001D400\u20D0", "?"},  // the marks that fit
    };
    for (const Case& c : cases) {
        video_.fill_row(0, 0, kDefaultScreenSize.cols - 1, Cell{' ', 0x07});
        put(0, 0, "[");
        put_glyph(1, 0, c.code_points, c.wide);
        put(c.wide ? 3 : 2, 0, "]");
        EXPECT_EQ(text(true), "[" + c.utf8 + "]\r\n") << c.utf8;
        EXPECT_EQ(text(false), "[" + c.stand_in + "]\r\n") << c.utf8;
    }
}

TEST_F(LastScreenTest, ARowEndingInAWideCharacterKeepsIt) {
    put_glyph(kDefaultScreenSize.cols - 2, 2, U"\u6D4B", true);
    EXPECT_EQ(text(), std::string(kDefaultScreenSize.cols - 2, ' ') + "\u6D4B\r\n");
}

TEST_F(LastScreenTest, TheMostBytesFitTheRoomReservedForThem) {
    // The largest screen that video memory holds, every cell as long as a cell can be: a line
    // character of three bytes, or a four-byte character with more marks than fit.
    const int cols = kMaxTerminalSide;
    const int rows = kMaxTerminalSide;
    video_.reshape({cols, rows});
    for (const bool glyphs : {false, true}) {
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < cols; ++col) {
                if (glyphs)
                    put_glyph(col, row, U"\U0001D400\u20D0\u20D1", false);
                else
                    put(col, row, "\xC9");
            }
        }
        std::string out;
        out.reserve(kLastScreenBytes);
        const char* room = out.data();
        last_screen_text(Frame{video_, std::nullopt}, GlyphTable(true), out);
        EXPECT_EQ(out.size(), static_cast<std::size_t>(rows * (cols * (glyphs ? 7 : 3) + 2)));
        EXPECT_EQ(out.data(), room) << "no allocation";
    }
}

}  // namespace
}  // namespace pickwell::console::terminal
