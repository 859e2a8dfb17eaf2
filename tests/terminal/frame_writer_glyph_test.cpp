// The frame writer on the terminal-sized screen: the fewest bytes on a 200x60 screen, and cells
// beyond code page 437 (wide characters, combining marks) written with an absolute move after
// each, so that a terminal that gives one another width cannot shift the rest of the row.
#include "hosts/terminal/frame_writer.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/vterm_screen.h"

namespace pickwell::console::terminal {
namespace {

using testing_support::VtScreen;

ScreenImage blank(ScreenSize size) {
    ScreenImage image;
    image.resize(size);
    std::fill(image.cells.begin(), image.cells.end(), Cell{' ', 0x07});
    image.cursor_style = CursorStyle::hidden;
    return image;
}

// Puts `glyph` at (col, row), wide or not, as video memory holds it.
void put(ScreenImage& image, int col, int row, Glyph glyph, bool wide) {
    if (image.glyphs.empty()) image.glyphs.assign(image.cells.size(), kNoGlyph);
    const auto i = static_cast<std::size_t>(row * image.width() + col);
    image.cells[i].ch = '?';
    image.glyphs[i] = glyph;
    if (wide) {
        image.cells[i + 1].ch = '?';
        image.glyphs[i + 1] = kWideTail;
    }
}

struct Drawn {
    FrameWriter writer{{}};
    VtScreen vt;
    explicit Drawn(const ScreenImage& first) : vt(first.width(), first.height()) {
        writer.forget(TerminalSize{first.width(), first.height()});
        vt.feed(writer.update(first));
    }
    std::string update(const ScreenImage& next) {
        const std::string bytes = writer.update(next);
        vt.feed(bytes);
        return bytes;
    }
};

TEST(FrameWriterOn200x60, OneCellFarOutTakesOneAbsoluteMoveAndItsByte) {
    ScreenImage image = blank({200, 60});
    Drawn drawn(image);
    image.at(150, 30).ch = 'X';
    EXPECT_EQ(drawn.update(image), "\x1b[31;151HX");
    EXPECT_EQ(drawn.vt.cell(151, 31).ch, U'X');
    image.at(199, 59).ch = 'Y';
    drawn.update(image);
    EXPECT_EQ(drawn.vt.cell(200, 60).ch, U'Y');
}

TEST(FrameWriterGlyphs, AWideCharacterIsFollowedByAnAbsoluteMove) {
    ScreenImage image = blank({80, 25});
    Drawn drawn(image);
    put(image, 10, 2, U'测', true);
    image.at(12, 2).ch = 'a';
    const std::string bytes = drawn.update(image);
    const std::string wide = "\xE6\xB5\x8B";
    const auto at = bytes.find(wide);
    ASSERT_NE(at, std::string::npos);
    // Straight after it: a move that names the column (CHA or CUP), then the next cell.
    const std::string after = bytes.substr(at + wide.size());
    EXPECT_EQ(after.rfind("\x1b[", 0), 0u) << after;
    const auto end = after.find_first_of("GH");
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(after.substr(end + 1), "a");
    EXPECT_EQ(drawn.vt.cell(11, 3).ch, U'测');
    EXPECT_EQ(drawn.vt.cell(13, 3).ch, U'a');
}

TEST(FrameWriterGlyphs, ACombiningSequenceStaysInItsCellAndAChangedGlyphIsWritten) {
    ScreenImage image = blank({80, 25});
    image.clusters = {U"e\u0301"};
    put(image, 0, 0, kClusterBase, false);
    image.at(1, 0).ch = 'b';
    Drawn drawn(image);
    EXPECT_EQ(drawn.vt.row(1).substr(0, 2), U"eb");
    EXPECT_EQ(drawn.vt.cell(2, 1).ch, U'b');
    // The same byte, another character: only the glyph tells them apart.
    put(image, 0, 0, U'ж', false);
    EXPECT_FALSE(drawn.update(image).empty());
    EXPECT_EQ(drawn.vt.cell(1, 1).ch, U'ж');
    // Back to a plain cell.
    image.glyphs[0] = kNoGlyph;
    image.cells[0].ch = 'c';
    drawn.update(image);
    EXPECT_EQ(drawn.vt.cell(1, 1).ch, U'c');
}

TEST(FrameWriterGlyphs, ControlCodesInAGlyphNeverReachTheTerminal) {
    ScreenImage image = blank({80, 25});
    put(image, 0, 0, U'\x1b', false);
    put(image, 1, 0, U'\x9b', false);
    FrameWriter writer({});
    writer.forget(TerminalSize{80, 25});
    const std::string bytes = writer.update(image);
    EXPECT_EQ(bytes.find("\xC2\x9B"), std::string::npos);
    VtScreen vt(80, 25);
    vt.feed(bytes);
    EXPECT_EQ(vt.row(1).substr(0, 3), U"?? ");
}

}  // namespace
}  // namespace pickwell::console::terminal
