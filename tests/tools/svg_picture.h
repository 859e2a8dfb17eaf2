// Reads an SVG from the screen writer back into what each cell shows, so tests can check cells
// rather than markup.
#pragma once

#include <array>
#include <string>

#include <pickwell/video_memory.h>

namespace tools_testing {

class Picture {
  public:
    explicit Picture(const std::string& svg);

    // 0-based column and row. The fill of the topmost rectangle covering the cell.
    const std::string& fill(int col, int row) const { return cells_[index(col, row)].fill; }
    // The glyph drawn in the cell (empty when none) and its fill.
    const std::u32string& glyph(int col, int row) const { return cells_[index(col, row)].glyph; }
    const std::string& glyph_fill(int col, int row) const {
        return cells_[index(col, row)].glyph_fill;
    }
    // The glyphs of row `row` from column `from` to `to` inclusive, a blank for a cell without
    // one and '?' for a glyph outside ASCII.
    std::string text(int row, int from, int to) const;

  private:
    struct Shown {
        std::string fill;
        std::u32string glyph;
        std::string glyph_fill;
    };
    // The cell, or null after failing the test when the SVG drew outside the screen.
    Shown* on_screen(int col, int row);
    static std::size_t index(int col, int row) {
        return static_cast<std::size_t>(row * pickwell::console::kDefaultScreenSize.cols + col);
    }
    std::array<Shown, pickwell::console::kDefaultScreenSize.cols *
                          pickwell::console::kDefaultScreenSize.rows>
        cells_;
};

}  // namespace tools_testing
