/*
 * Keeps the glyphs and cells of a screen rectangle and puts the glyphs back once its bytes have
 * been written again. The constructor reads the rectangle and up to one column on each side; both
 * forms of restore() lead to restore_run(), which compares the cells on screen with the saved
 * ones. Within the run a glyph returns only where the byte still matches, in the colours now on
 * screen. The longer branches deal with wide characters, whose halves may lie on both sides of an
 * edge.
 */
#include "console/saved_glyphs.h"

#include <algorithm>

#include "console/machine.h"

namespace pickwell::console {

namespace {

bool starts_a_character(Glyph g) {
    return g != kNoGlyph && g != kWideTail;
}

}  // namespace

SavedGlyphs::SavedGlyphs(int left, int top, int right, int bottom) {
    const VideoMemory& video = machine().video();
    // Nothing of a rectangle that gettext would refuse.
    if (left < 1 || top < 1 || right > video.width() || bottom > video.height() || left > right ||
        top > bottom)
        return;
    // Reached only for a valid rectangle; otherwise bottom_ and right_ stay at -1 and both forms
    // of restore() do nothing.
    top_ = top - 1;
    bottom_ = bottom - 1;
    left_ = left - 1;
    right_ = right - 1;
    // Columns 10 to 20 of 80 give left_ 9 and right_ 19, with columns 8 to 20 saved.
    first_ = std::max(0, left_ - 1);
    last_ = std::min(video.width() - 1, right_ + 1);
    if (video.glyphs() == nullptr) return;
    for (int row = top_; row <= bottom_; ++row)
        for (int col = first_; col <= last_; ++col) {
            glyphs_.push_back(video.glyph_at(col, row));
            cells_.push_back(video.at(col, row));
        }
}

SavedGlyphs SavedGlyphs::none(int left, int top, int right, int bottom) {
    SavedGlyphs saved(left, top, right, bottom);
    // The bounds stay, so restore() still visits the rectangle and finds kNoGlyph for each cell.
    saved.glyphs_.clear();
    saved.cells_.clear();
    return saved;
}

Glyph SavedGlyphs::glyph(int col, int row) const {
    if (glyphs_.empty() || col < first_ || col > last_) return kNoGlyph;
    // `row` must lie in top_ to bottom_. With top_ 2 and columns 8 to 20 saved, row 3, column 10
    // is at 1 * 13 + 2 = 15.
    return glyphs_[static_cast<std::size_t>((row - top_) * (last_ - first_ + 1) + col - first_)];
}

Cell SavedGlyphs::cell(int col, int row) const {
    // Unlike glyph(), this checks nothing: cells must have been saved and `col` must lie in first_
    // to last_.
    return cells_[static_cast<std::size_t>((row - top_) * (last_ - first_ + 1) + col - first_)];
}

void SavedGlyphs::restore() const {
    for (int row = top_; row <= bottom_; ++row)
        restore_run(row, left_, right_);
}

void SavedGlyphs::restore(int col, int row) const {
    if (row - 1 < top_ || row - 1 > bottom_ || col - 1 < left_ || col - 1 > right_) return;
    // In a run of one cell a wide character takes the edge branches, where half_left() judges its
    // other half.
    restore_run(row - 1, col - 1, col - 1);
}

void SavedGlyphs::restore_run(int row, int from, int to) const {
    VideoMemory& video = machine().video();
    if (video.glyphs() == nullptr) return;
    // Copied before the loop starts writing, since restoring a wide character changes two cells.
    std::vector<Cell> now;
    for (int col = from; col <= to; ++col)
        now.push_back(video.at(col, row));
    const auto put_back = [&](int col) { return now[static_cast<std::size_t>(col - from)]; };
    // A cell beside the run holds the other half of a wide character as saved, or the blank
    // that cutting it left.
    const auto half_left = [&](int col) {
        const Cell was = cell(col, row);
        return (video.glyph_at(col, row) == glyph(col, row) && video.at(col, row).ch == was.ch) ||
               (video.glyph_at(col, row) == kNoGlyph && video.at(col, row) == Cell{' ', was.attr});
    };
    for (int col = from; col <= to; ++col) {
        const Cell shown = put_back(col);
        // Testing glyphs_ first keeps cell() from indexing an empty vector.
        const bool same_byte = !glyphs_.empty() && shown.ch == cell(col, row).ch;
        const Glyph g = same_byte ? glyph(col, row) : kNoGlyph;
        const bool wide = starts_a_character(g) && glyph(col + 1, row) == kWideTail;
        if (g == kWideTail) {
            // The right half of a wide character that begins left of the run.
            const bool whole = col == from && col > first_ &&
                               starts_a_character(glyph(col - 1, row)) && half_left(col - 1);
            // A tail restored with its left half is skipped by the loop, so one met after `from`
            // has lost that half and becomes a blank.
            if (whole) {
                video.set_glyph(col - 1, row, cell(col - 1, row), glyph(col - 1, row), true);
                video.set(col, row, shown);
            } else {
                video.set_glyph(col, row, Cell{' ', shown.attr}, kNoGlyph, false);
            }
        } else if (wide && col < to) {
            const Cell tail = put_back(col + 1);
            // If the right cell has another byte now, the left becomes a blank and the right is
            // handled by itself in the next round.
            if (tail.ch == cell(col + 1, row).ch) {
                video.set_glyph(col, row, shown, g, true);
                video.set(col + 1, row, tail);
                ++col;
            } else {
                video.set_glyph(col, row, Cell{' ', shown.attr}, kNoGlyph, false);
            }
        } else if (wide) {
            // The right half lies right of the run.
            if (col + 1 <= last_ && half_left(col + 1)) {
                // A tail still on screen keeps its present colours; one that was blanked comes
                // back from the saved cell.
                const Cell tail = video.glyph_at(col + 1, row) == kWideTail ? video.at(col + 1, row)
                                                                            : cell(col + 1, row);
                video.set_glyph(col, row, shown, g, true);
                video.set(col + 1, row, tail);
            } else {
                video.set_glyph(col, row, Cell{' ', shown.attr}, kNoGlyph, false);
            }
        } else if (video.glyph_at(col, row) != g || video.at(col, row) != shown) {
            video.set_glyph(col, row, shown, g, false);
        }
    }
}

}  // namespace pickwell::console
