// The last screen as the main screen gets it: the rows between the first and the last that are
// not blank, trailing blanks dropped, glyphs as the locale shows them, nothing for a blank screen.
#include <gtest/gtest.h>

#include <string>

#include "hosts/terminal/last_screen.h"

namespace pickwell::console::terminal {
namespace {

class LastScreenTest : public ::testing::Test {
  protected:
    void put(int col, int row, std::string_view text) {
        for (const char c : text)
            video_.set(col++, row, Cell{static_cast<std::uint8_t>(c), 0x1F});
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

TEST_F(LastScreenTest, TheMostBytesFitTheRoomReservedForThem) {
    video_.set_size({kMaxScreenWidth, kMaxScreenHeight});
    for (int row = 0; row < kMaxScreenHeight; ++row)
        put(0, row, std::string(kMaxScreenWidth, '\xC9'));
    std::string out;
    out.reserve(kLastScreenBytes);
    const char* room = out.data();
    last_screen_text(Frame{video_, std::nullopt}, GlyphTable(true), out);
    EXPECT_EQ(out.size(), kLastScreenBytes);
    EXPECT_EQ(out.data(), room) << "no allocation";
}

}  // namespace
}  // namespace pickwell::console::terminal
