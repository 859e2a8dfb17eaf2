/*
 * Copies a frame into an image, cells and glyphs first and the pointer last, since it is drawn by
 * changing a cell already copied.
 */
#include "hosts/terminal/screen_image.h"

namespace pickwell::console::terminal {

void ScreenImage::resize(ScreenSize new_size) {
    size = new_size;
    cells.assign(static_cast<std::size_t>(new_size.cols * new_size.rows), Cell{});
    glyphs.clear();
}

std::u32string ScreenImage::cluster(Glyph glyph) const {
    if (glyph == kNoGlyph || glyph == kWideTail) return {};
    if (glyph < kClusterBase) return std::u32string(1, glyph);
    // Clusters are numbered from kClusterBase, so kClusterBase + 2 is clusters[2]; an index past
    // the end gives an empty string.
    const std::size_t n = glyph - kClusterBase;
    return n < clusters.size() ? clusters[n] : std::u32string();
}

ScreenImage image_of(const Frame& frame) {
    ScreenImage image;
    copy_frame(frame, image);
    return image;
}

void copy_frame(const Frame& frame, ScreenImage& image) {
    const ScreenCells cells = frame.video.cells();
    image.size = frame.video.size();
    image.cells.assign(cells.begin(), cells.end());
    if (const Glyph* glyphs = frame.video.glyphs()) {
        image.glyphs.assign(glyphs, glyphs + cells.size());
        frame.video.copy_clusters(image.clusters);
    } else {
        image.glyphs.clear();
    }
    image.cursor = {frame.video.cursor_col(), frame.video.cursor_row()};
    image.cursor_style = style_of(frame.video.cursor_shape());
    // Cleared first because draw_pointer returns early when there is nothing to draw, and a reused
    // image would keep its old position.
    image.pointer.reset();
    draw_pointer(frame.pointer, image);
}

void draw_pointer(std::optional<CellPosition> at, ScreenImage& image) {
    if (!(at = drawn_pointer(at, image.size))) return;
    // Changes the cell in place, so a second call on the same image adds to the first.
    image.at(at->col, at->row) = pointer_look(image.at(at->col, at->row));
    image.pointer = at;
}

}  // namespace pickwell::console::terminal
