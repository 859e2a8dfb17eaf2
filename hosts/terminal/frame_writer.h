// Turns screen images into the bytes that bring a terminal from what it shows to what it should
// show: only the changed cells, with the fewest cursor moves and attribute changes, runs of
// blanks erased where that is shorter than writing them, then the cursor. Pure: it writes
// nothing itself, so a frame becomes exactly one write().
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/terminal/cursor_motion.h"
#include "hosts/terminal/glyph_table.h"
#include "hosts/terminal/screen_image.h"
#include "hosts/terminal/size_notice.h"

namespace pickwell::console::terminal {

// How a terminal is told the cursor's shape. The PC's normal cursor (an underline) is the
// terminal's own cursor, whatever the user made it: only the solid one changes the shape.
struct CursorShapeCodes {
    std::string_view block;
    std::string_view reset;  // the terminal's default shape, where its own is not known
};
// DECSCUSR, blinking like the PC's cursor.
inline constexpr CursorShapeCodes kXtermCursorCodes{"\x1b[1 q", "\x1b[0 q"};
// The Linux console's own cursor-size sequence.
inline constexpr CursorShapeCodes kLinuxCursorCodes{"\x1b[?6c", "\x1b[?0c"};

class FrameWriter {
  public:
    struct Options {
        bool utf8 = true;
        CursorShapeCodes cursor = kXtermCursorCodes;
        // Whether erased cells take the current background colour (erases_in_background_colour).
        // Without it the writer erases only in the default colours, which no cell of the
        // screen has: only to clear the terminal before it draws every cell.
        bool background_colour_erase = true;
    };
    explicit FrameWriter(Options options);

    // The bytes that show `next`; empty when the terminal already shows it. They stay valid
    // until the next call: one buffer serves every frame, so a frame allocates nothing.
    const std::string& update(const ScreenImage& next);
    // The terminal's contents are no longer known (a new screen, a resize, a resume): the next
    // update clears it and draws every cell. `size` is the terminal's, where known: erasing to
    // the end of a row or of the screen also colours what lies beyond the screen's cells, so
    // the writer does that only on a terminal exactly as wide, or as wide and as tall.
    void forget(std::optional<TerminalSize> size = std::nullopt);
    // Whether a frame has set the cursor's shape: the terminal's own has been changed.
    bool shape_sent() const { return shape_sent_; }
    // What puts the terminal's own cursor shape back (the style it reported), instead of its
    // default; and that the terminal shows its own shape again (it was given back meanwhile).
    void set_own_shape(std::string code) { own_shape_ = std::move(code); }
    void own_shape_shown() { solid_shown_ = false; }

  private:
    // What the terminal shows, as far as the writer knows: each cell as it looks (a blank's
    // foreground may differ), the attributes in force and the cursor.
    struct Shown {
        ScreenSize size;
        std::vector<Cell> cells;
        std::vector<Glyph> glyphs;  // as many as the cells while the screen has glyphs
        std::optional<std::uint8_t> pen;
        TerminalCursor at;
    };

    // Attributes to clear the screen in: those of its most common blanks; and the fewest bytes
    // that clear it and write the glyphs of every other cell.
    struct ClearingPen {
        std::uint8_t attr;
        std::size_t least_bytes;
    };

    void update_cells(const ScreenImage& next);
    // Whether clearing in colour colours nothing beyond the screen's cells.
    bool clears_in_colour() const;
    std::optional<ClearingPen> clearing_pen(const ScreenImage& next) const;
    // Clears the terminal in `pen`, or without one in the default colours, after which every
    // cell must be written; then writes the screen.
    void clear(const ScreenImage& next, std::optional<ClearingPen> pen);
    using Rows = std::array<bool, kMaxTerminalSide>;
    Rows rows_to_update(const ScreenImage& next) const;
    // Updates the rows marked in `rows`; with `every_cell`, every cell of them.
    void update_rows(const ScreenImage& next, const Rows& rows, bool every_cell);
    void update_row(const ScreenImage& next, int row);
    // The first column from `col` on of `row` whose cell is not known to show as `next` has it
    // (the width when there is none): past cells of the same bytes while neither side has glyphs.
    int next_to_look_at(const ScreenImage& next, int col, int row) const;
    // Erases the run of blanks from (`col`, `row`) when that is shorter than writing it;
    // returns how many cells that settled, 0 when it did not erase.
    int erase_run(const ScreenImage& next, int col, int row);
    void write_cell(const ScreenImage& next, int col, int row);
    void change_pen_for_blank(const ScreenImage& next, int col, int row);
    void move_to(const ScreenImage& next, int col, int row);
    void update_cursor(const ScreenImage& next);
    std::optional<std::string_view> rewrite(const ScreenImage& next, int col, int row,
                                            std::span<char> buffer) const;
    // Whether the cell must be written: it does not look as it should, or nothing is known.
    bool changed(const ScreenImage& next, int col, int row) const;
    bool looks_same(const Cell& shown, const Cell& next) const;
    Cell& shown_cell(int col, int row);
    // Notes that (`col`, `row`) shows as `next` has it, glyph and all.
    void settle(const ScreenImage& next, int col, int row);
    // Whether the glyph of the cell at `index`, or of the cell after it, differs from what is
    // shown (a wide character is written whole).
    bool glyph_changed(const ScreenImage& next, std::size_t index) const;
    int width() const { return shown_->size.cols; }
    int height() const { return shown_->size.rows; }

    Options options_;
    GlyphTable glyphs_;
    std::string out_;
    std::string spare_;  // the other candidate for a big change
    std::optional<Shown> shown_;
    std::optional<CursorStyle> cursor_style_;
    bool shape_sent_ = false;
    bool solid_shown_ = false;  // the terminal shows the solid cursor, not its own
    std::string own_shape_;
    std::optional<TerminalSize> size_;
    bool every_cell_ = false;  // the terminal was cleared in colours no cell has
};

}  // namespace pickwell::console::terminal
