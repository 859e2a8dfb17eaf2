// What the page is sent beside the cells: nothing on a screen without characters beyond code
// page 437, else each such cell's index (doubled, plus one for a wide one), the count of its code
// points and those, controls as '?'.
#include "hosts/web/page_glyphs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace console = pickwell::console;
using Words = std::vector<std::uint32_t>;

Words words_of(const console::VideoMemory& video) {
    Words words{1, 2, 3};  // what a last frame left
    console::web::page_glyphs(video, words);
    return words;
}

void put(console::VideoMemory& video, int col, int row, std::u32string_view code_points,
         bool wide) {
    video.set_glyph(col, row, console::Cell{'?', 0x1E}, video.glyph_for(code_points), wide);
}

TEST(PageGlyphs, NoneWhereNoCellShowsOne) {
    console::VideoMemory video;
    video.set(0, 0, console::Cell{'A', 0x1E});
    EXPECT_EQ(words_of(video), Words{});
    put(video, 3, 0, U"\u4F60", true);
    video.fill_row(0, 0, console::kDefaultScreenSize.cols - 1, console::Cell{' ', 0x07});
    EXPECT_EQ(words_of(video), Words{}) << "every glyph written over";
}

TEST(PageGlyphs, EachCellsCharactersInCellOrder) {
    console::VideoMemory video;
    const int cols = console::kDefaultScreenSize.cols;
    put(video, 5, 2, U"e\u0301", false);                  // a letter and its mark, one cell
    put(video, 0, 1, U"\U0001F44B", true);                // an emoji, two cells
    put(video, cols - 2, 0, U"\u4F60", true);             // CJK at the end of a row
    put(video, cols - 1, 3, U"\u0416", false);            // narrow, in the row's last cell
    put(video, 0, 4, U"a\u0007\u009B\U0010FFFF", false);  // controls cannot reach the page
    const auto at = [cols](int col, int row, bool wide) {
        return static_cast<std::uint32_t>(2 * (row * cols + col) + (wide ? 1 : 0));
    };
    EXPECT_EQ(words_of(video), (Words{at(cols - 2, 0, true), 1, 0x4F60, at(0, 1, true), 1, 0x1F44B,
                                      at(5, 2, false), 2, 'e', 0x301, at(cols - 1, 3, false), 1,
                                      0x416, at(0, 4, false), 4, 'a', '?', '?', 0x10FFFF}));
}

}  // namespace
