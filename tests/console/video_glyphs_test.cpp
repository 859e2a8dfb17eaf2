// What a cell of video memory shows after writes over a wide character: a new attribute alone
// (a shadow, a highlight) keeps it; any other byte, or kNoGlyph, shows the byte, and the
// character's other half becomes a blank; the byte and attribute written back do not bring the
// character back (what saved it puts it back with set_glyph).
#include <pickwell/video_memory.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

using pickwell::console::Cell;
using pickwell::console::Glyph;
using pickwell::console::kNoGlyph;
using pickwell::console::kWideTail;
using pickwell::console::VideoMemory;

constexpr Cell kWide{'?', 0x1E};

struct Write {
    int col;
    Cell cell;
    bool no_glyph = false;  // through set_glyph with kNoGlyph instead of set
};

TEST(VideoGlyphs, WritesOverAWideCharacterKeepItOnlyForANewAttribute) {
    struct Case {
        const char* what;
        std::vector<Write> writes;
        Glyph left, right;  // the glyphs of the two cells afterwards
        Cell left_cell, right_cell;
    };
    const Case cases[] = {
        {"a shadow",
         {{0, {'?', 0x08}}, {1, {'?', 0x08}}},
         U'测',
         kWideTail,
         {'?', 0x08},
         {'?', 0x08}},
        {"the same cell", {{0, kWide}}, U'测', kWideTail, kWide, kWide},
        {"another byte", {{0, {'A', 0x1E}}}, kNoGlyph, kNoGlyph, {'A', 0x1E}, {' ', 0x1E}},
        {"another byte on the right half",
         {{1, {'B', 0x70}}},
         kNoGlyph,
         kNoGlyph,
         {' ', 0x1E},
         {'B', 0x70}},
        {"another byte, then the old one",
         {{0, {'A', 0x1E}}, {0, kWide}, {1, kWide}},
         kNoGlyph,
         kNoGlyph,
         kWide,
         kWide},
        {"its own byte as a literal", {{0, kWide, true}}, kNoGlyph, kNoGlyph, kWide, {' ', 0x1E}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VideoMemory video;
        video.set_glyph(0, 0, kWide, U'测', true);
        for (const Write& w : c.writes) {
            if (w.no_glyph)
                video.set_glyph(w.col, 0, w.cell, kNoGlyph, false);
            else
                video.set(w.col, 0, w.cell);
        }
        EXPECT_EQ(video.glyph_at(0, 0), c.left);
        EXPECT_EQ(video.glyph_at(1, 0), c.right);
        EXPECT_EQ(video.at(0, 0), c.left_cell);
        EXPECT_EQ(video.at(1, 0), c.right_cell);
    }
}

// A DOS mode's video memory never gets a glyph table from writes that show bytes.
TEST(VideoGlyphs, ShowingABytePutsNoGlyphTableIntoVideoMemory) {
    VideoMemory video;
    video.set_glyph(3, 2, Cell{'x', 0x07}, kNoGlyph, false);
    EXPECT_EQ(video.at(3, 2), (Cell{'x', 0x07}));
    EXPECT_EQ(video.glyphs(), nullptr);
}

}  // namespace
