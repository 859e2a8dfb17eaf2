// What the terminal should show: cells of the screen, or of the part of it in view, with the
// mouse pointer already drawn into them, and the cursor.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <pickwell/host.h>

namespace pickwell::console::terminal {

struct ScreenImage {
    ScreenSize size = kDefaultScreenSize;
    std::vector<Cell> cells = std::vector<Cell>(
        static_cast<std::size_t>(kDefaultScreenSize.cols * kDefaultScreenSize.rows));
    // What each cell shows beyond its byte (VideoMemory::glyph_at); empty while no cell does.
    std::vector<Glyph> glyphs;
    // The code points of each glyph that is a cluster (from kClusterBase on), in order.
    std::vector<std::u32string> clusters;
    CellPosition cursor{0, 0};
    CursorStyle cursor_style = CursorStyle::underline;
    // Where the pointer is drawn, if it is.
    std::optional<CellPosition> pointer;

    int width() const { return size.cols; }
    int height() const { return size.rows; }
    const Cell& at(int col, int row) const {
        return cells[static_cast<std::size_t>(row * size.cols + col)];
    }
    Cell& at(int col, int row) { return cells[static_cast<std::size_t>(row * size.cols + col)]; }
    Glyph glyph_at(std::size_t index) const { return glyphs.empty() ? kNoGlyph : glyphs[index]; }
    // The code points of `glyph`: itself, or its cluster's.
    std::u32string cluster(Glyph glyph) const;
    // A size of its own, every cell blank.
    void resize(ScreenSize new_size);
    friend bool operator==(const ScreenImage&, const ScreenImage&) = default;
};

ScreenImage image_of(const Frame& frame);
// The same into an image that exists already, which saves allocating a new one.
void copy_frame(const Frame& frame, ScreenImage& image);
// Draws the pointer into the image where the PC draws it (drawn_pointer, pointer_look).
void draw_pointer(std::optional<CellPosition> at, ScreenImage& image);

}  // namespace pickwell::console::terminal
