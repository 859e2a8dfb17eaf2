// Turns screen images into the bytes that bring a terminal from what it shows to what it should
// show: only the changed cells, with the fewest cursor moves and attribute changes, then the
// cursor. Pure: it writes nothing itself, so a frame becomes exactly one write().
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "console/host/terminal/cursor_motion.h"
#include "console/host/terminal/glyph_table.h"
#include "console/host/terminal/screen_image.h"

namespace pickwell::console::terminal {

// How a terminal is told the cursor's shape.
struct CursorShapeCodes {
    std::string_view block;
    std::string_view underline;
    std::string_view reset;  // back to the user's own shape
};
// DECSCUSR, blinking like the PC's cursor.
inline constexpr CursorShapeCodes kXtermCursorCodes{"\x1b[1 q", "\x1b[3 q", "\x1b[0 q"};
// The Linux console's own cursor-size sequence.
inline constexpr CursorShapeCodes kLinuxCursorCodes{"\x1b[?6c", "\x1b[?2c", "\x1b[?0c"};

class FrameWriter {
  public:
    struct Options {
        bool utf8 = true;
        CursorShapeCodes cursor = kXtermCursorCodes;
    };
    explicit FrameWriter(Options options);

    // The bytes that show `next`; empty when the terminal already shows it. They stay valid
    // until the next call: one buffer serves every frame, so a frame allocates nothing.
    const std::string& update(const ScreenImage& next);
    // The terminal's contents are no longer known (a new screen, a resize, a resume): the next
    // update clears it and draws every cell.
    void forget();
    // Whether a frame has set the cursor's shape: the terminal's own has been changed.
    bool shape_sent() const { return shape_sent_; }

  private:
    // Writes the cells of `row` that differ from what is shown, or all of them on a `redraw`.
    void update_row(const ScreenImage& next, int row, bool redraw);
    void write_cell(int col, int row, const Cell& cell);
    void move_to(const ScreenImage& next, int col, int row);
    void update_cursor(const ScreenImage& next);
    std::optional<std::string_view> rewrite(const ScreenImage& next, int col, int row,
                                            std::span<char> buffer) const;

    Options options_;
    GlyphTable glyphs_;
    std::string out_;
    std::optional<decltype(ScreenImage::cells)> shown_;
    std::optional<std::uint8_t> pen_;
    TerminalCursor at_;
    std::optional<CursorStyle> cursor_style_;
    bool shape_sent_ = false;
};

}  // namespace pickwell::console::terminal
