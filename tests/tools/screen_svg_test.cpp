#include "tools/screen_svg.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>

#include "tests/tools/svg_picture.h"
#include "text/cp437.h"

namespace {

using pickwell::console::Cell;
using pickwell::console::kDefaultScreenSize;
using tools_testing::Picture;

// The VGA colour of a console colour number, worked out from its bits: each of red (4), green (2)
// and blue (1) gives 0xaa, the intensity bit (8) adds 0x55 to all three, and brown (6) is dark
// yellow with its green halved.
std::string vga(int colour) {
    const int bright = colour & 8 ? 0x55 : 0x00;
    const auto channel = [&](int bit) { return (colour & bit ? 0xaa : 0x00) + bright; };
    const int green = colour == 6 ? 0x55 : channel(2);
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", channel(4), green, channel(1));
    return hex;
}

int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST(ScreenSvg, IsAnImageOfTheWholeScreen) {
    const std::string svg = tools::screen_svg(pickwell::console::VideoMemory{});
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"500\""),
              std::string::npos);
    EXPECT_NE(svg.find("monospace"), std::string::npos);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

// The picture takes the size of the text mode's screen, and shows its last cells.
TEST(ScreenSvg, TakesTheScreensSize) {
    const std::pair<pickwell::console::ScreenSize, std::string> cases[] = {
        {{80, 50}, "width=\"800\" height=\"1000\""}, {{40, 25}, "width=\"400\" height=\"500\""}};
    for (const auto& [size, dimensions] : cases) {
        pickwell::console::VideoMemory video;
        video.set_size(size);
        video.set(size.cols - 1, size.rows - 1, Cell{'Z', 0x1E});
        const std::string svg = tools::screen_svg(video, pickwell::console::CellPosition{0, 0});
        EXPECT_NE(svg.find(dimensions), std::string::npos) << svg.substr(0, 200);
        const std::string last_x = std::to_string((size.cols - 1) * tools::kCellWidth);
        EXPECT_NE(svg.find("<tspan x=\"" + last_x + "\">Z</tspan>"), std::string::npos);
    }
}

struct KnownCell {
    int col, row;
    std::uint8_t ch, attr;
    const char* background;
    const char* foreground;
    std::u32string glyph;
};

TEST(ScreenSvg, ShowsEachCellInItsColoursWithItsGlyph) {
    const KnownCell cases[] = {
        {0, 0, 'A', 0x1E, "#0000aa", "#ffff55", U"A"},
        {79, 0, 201, 0x70, "#aaaaaa", "#000000", U"╔"},
        {1, 0, 205, 0x70, "#aaaaaa", "#000000", U"═"},
        {40, 12, 219, 0x4C, "#aa0000", "#ff5555", U"█"},
        {41, 12, 196, 0x62, "#aa5500", "#00aa00", U"─"},
        {0, 24, 130, 0x3F, "#00aaaa", "#ffffff", U"é"},
        {79, 24, 'z', 0x58, "#aa00aa", "#555555", U"z"},
        // Blinking: shown steady, the blink bit never read as a bright background.
        {10, 5, 'B', 0x9E, "#0000aa", "#ffff55", U"B"},
        {11, 5, 'C', 0xF0, "#aaaaaa", "#000000", U"C"},
    };
    pickwell::console::VideoMemory video;
    for (const KnownCell& c : cases)
        video.set(c.col, c.row, Cell{c.ch, c.attr});
    const Picture picture(tools::screen_svg(video));
    for (const KnownCell& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.col << "," << c.row);
        EXPECT_EQ(picture.fill(c.col, c.row), c.background);
        EXPECT_EQ(picture.glyph_fill(c.col, c.row), c.foreground);
        EXPECT_TRUE(picture.glyph(c.col, c.row) == c.glyph);
    }
    // Untouched neighbours keep the blank light gray on black.
    EXPECT_EQ(picture.fill(2, 0), "#000000");
    EXPECT_TRUE(picture.glyph(2, 0).empty());
    EXPECT_EQ(picture.fill(12, 5), "#000000");
}

TEST(ScreenSvg, EveryCellOfABusyScreenReadsBack) {
    pickwell::console::VideoMemory video;
    for (int row = 0; row < kDefaultScreenSize.rows; ++row)
        for (int col = 0; col < kDefaultScreenSize.cols; ++col)
            video.set(col, row,
                      Cell{static_cast<std::uint8_t>(col * 7 + row * 13),
                           static_cast<std::uint8_t>(col / 3 + row * 11)});
    const Picture picture(tools::screen_svg(video));
    for (int row = 0; row < kDefaultScreenSize.rows; ++row) {
        for (int col = 0; col < kDefaultScreenSize.cols; ++col) {
            SCOPED_TRACE(testing::Message() << "cell " << col << "," << row);
            const Cell& cell = video.at(col, row);
            EXPECT_EQ(picture.fill(col, row), vga(cell.attr >> 4 & 7));
            const bool blank = cell.ch == 0 || cell.ch == ' ' || cell.ch == 255;
            if (blank) {
                EXPECT_TRUE(picture.glyph(col, row).empty());
                continue;
            }
            EXPECT_TRUE(picture.glyph(col, row) ==
                        std::u32string(1, pickwell::text::cp437_to_unicode(cell.ch)));
            EXPECT_EQ(picture.glyph_fill(col, row), vga(cell.attr & 15));
        }
    }
}

TEST(ScreenSvg, MergesRunsOfEqualBackground) {
    pickwell::console::VideoMemory video;
    for (int row = 0; row < kDefaultScreenSize.rows; ++row)
        video.fill_row(row, 0, kDefaultScreenSize.cols - 1, Cell{' ', 0x1E});
    video.fill_row(7, 20, 29, Cell{'x', 0x4F});
    const std::string svg = tools::screen_svg(video);
    EXPECT_EQ(count(svg, "<rect"), 2);
    EXPECT_NE(svg.find(R"(<rect x="200" y="140" width="100" height="20" fill="#aa0000"/>)"),
              std::string::npos);
    // The ten glyphs of one colour on one row make one text element.
    EXPECT_EQ(count(svg, "<text"), 1);
}

TEST(ScreenSvg, EscapesTheCharactersThatMarkUpXml) {
    pickwell::console::VideoMemory video;
    const std::string special = "a&b<c>d\"e'";
    for (std::size_t i = 0; i < special.size(); ++i)
        video.set(static_cast<int>(i), 3, Cell{static_cast<std::uint8_t>(special[i]), 0x07});
    const std::string svg = tools::screen_svg(video);
    for (const char* entity : {">&amp;<", ">&lt;<", ">&gt;<"})
        EXPECT_NE(svg.find(entity), std::string::npos) << entity;
    const Picture picture(svg);
    for (std::size_t i = 0; i < special.size(); ++i)
        EXPECT_TRUE(picture.glyph(static_cast<int>(i), 3) ==
                    std::u32string(1, static_cast<char32_t>(special[i])))
            << "column " << i;
}

TEST(ScreenSvg, ShowsControlBytesAsTheirGlyphsAndNeverAsControls) {
    const std::pair<std::uint8_t, char32_t> cases[] = {
        {1, U'☺'},  {9, U'○'},  {10, U'◙'}, {13, U'♪'},
        {16, U'►'}, {27, U'←'}, {31, U'▼'}, {127, U'⌂'},
    };
    pickwell::console::VideoMemory video;
    int col = 0;
    for (const auto& [byte, glyph] : cases)
        video.set(col++, 0, Cell{byte, 0x07});
    video.set(col, 0, Cell{0, 0x07});
    video.set(col + 1, 0, Cell{255, 0x07});
    const std::string svg = tools::screen_svg(video);
    for (const char c : svg)
        EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 || c == '\n') << int{c};
    const Picture picture(svg);
    col = 0;
    for (const auto& [byte, glyph] : cases)
        EXPECT_TRUE(picture.glyph(col++, 0) == std::u32string(1, glyph)) << "byte " << int{byte};
    EXPECT_TRUE(picture.glyph(col, 0).empty()) << "byte 0 is a blank";
    EXPECT_TRUE(picture.glyph(col + 1, 0).empty()) << "byte 255 is a blank";
}

TEST(ScreenSvg, InvertsTheColoursOfTheCellUnderThePointer) {
    pickwell::console::VideoMemory video;
    video.set(5, 6, Cell{'P', 0x1E});
    const Picture picture(tools::screen_svg(video, pickwell::console::CellPosition{5, 6}));
    EXPECT_EQ(picture.fill(5, 6), "#aa5500");
    EXPECT_EQ(picture.glyph_fill(5, 6), "#5555ff");
    EXPECT_EQ(picture.fill(4, 6), "#000000");
}

TEST(ScreenSvg, IgnoresAPointerOffTheScreen) {
    pickwell::console::VideoMemory video;
    for (const pickwell::console::CellPosition off :
         {pickwell::console::CellPosition{80, 0}, {0, 25}, {-1, 3}})
        EXPECT_EQ(tools::screen_svg(video, off), tools::screen_svg(video));
}

}  // namespace
