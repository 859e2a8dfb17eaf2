#include "console/host/terminal/frame_writer.h"

#include <array>
#include <cstring>
#include <type_traits>

#include "console/host/terminal/pen.h"

namespace pickwell::console::terminal {
namespace {

constexpr std::string_view kClearScreen = "\x1b[0m\x1b[2J";
constexpr std::string_view kShowCursor = "\x1b[?25h";
constexpr std::string_view kHideCursor = "\x1b[?25l";
// Enough for the usual frame; a bigger one grows the buffer once and keeps it.
constexpr std::size_t kReservedBytes = 8192;

// Cells have no padding, so comparing their bytes compares the cells.
static_assert(std::has_unique_object_representations_v<Cell>);
constexpr std::size_t kRowBytes = sizeof(Cell) * kScreenWidth;

}  // namespace

FrameWriter::FrameWriter(Options options) : options_(options), glyphs_(options.utf8) {
    out_.reserve(kReservedBytes);
}

void FrameWriter::forget() {
    shown_.reset();
    pen_.reset();
    at_ = {};
    cursor_style_.reset();
}

const std::string& FrameWriter::update(const ScreenImage& next) {
    out_.clear();
    const bool redraw = !shown_;
    if (redraw) {
        out_ += kClearScreen;
        shown_.emplace();
    }
    for (int row = 0; row < kScreenHeight; ++row) {
        const std::size_t first = static_cast<std::size_t>(row * kScreenWidth);
        if (redraw || std::memcmp(&next.cells[first], &(*shown_)[first], kRowBytes) != 0)
            update_row(next, row, redraw);
    }
    update_cursor(next);
    return out_;
}

void FrameWriter::update_row(const ScreenImage& next, int row, bool redraw) {
    for (int col = 0; col < kScreenWidth; ++col) {
        const Cell& cell = next.at(col, row);
        Cell& shown = (*shown_)[static_cast<std::size_t>(row * kScreenWidth + col)];
        if (!redraw && cell == shown) continue;
        move_to(next, col, row);
        write_cell(col, row, cell);
        shown = cell;
    }
}

void FrameWriter::write_cell(int col, int row, const Cell& cell) {
    if (pen_ != cell.attr) {
        append_pen_change(out_, pen_, cell.attr);
        pen_ = cell.attr;
    }
    out_ += glyphs_[cell.ch];
    at_ = {col + 1 < kScreenWidth ? std::optional<int>(col + 1) : std::nullopt, row};
}

void FrameWriter::move_to(const ScreenImage& next, int col, int row) {
    if (at_ == TerminalCursor{col, row}) return;
    std::array<char, kLongestUsefulRewrite> buffer;
    append_cursor_move(out_, at_, col, row, rewrite(next, col, row, buffer));
    at_ = {col, row};
}

// Cells are written in reading order, so every cell before (`col`, `row`) already shows its
// final content and may be written again to move the cursor, if it needs no attribute change.
// The bytes go to `buffer`; a rewrite that does not fit there would never be the shortest move.
std::optional<std::string_view> FrameWriter::rewrite(const ScreenImage& next, int col, int row,
                                                     std::span<char> buffer) const {
    if (!at_.col || *at_.col >= col || !pen_) return std::nullopt;
    std::size_t size = 0;
    for (int c = *at_.col; c < col; ++c) {
        const Cell& cell = next.at(c, row);
        const std::string_view glyph = glyphs_[cell.ch];
        if (cell.attr != *pen_ || glyph.size() > buffer.size() - size) return std::nullopt;
        std::memcpy(buffer.data() + size, glyph.data(), glyph.size());
        size += glyph.size();
    }
    return std::string_view(buffer.data(), size);
}

void FrameWriter::update_cursor(const ScreenImage& next) {
    const CursorStyle style = next.cursor_style;
    if (style == CursorStyle::hidden) {
        if (cursor_style_ != CursorStyle::hidden) out_ += kHideCursor;
    } else {
        move_to(next, next.cursor.col, next.cursor.row);
        if (cursor_style_ != style) {
            out_ += style == CursorStyle::block ? options_.cursor.block : options_.cursor.underline;
            shape_sent_ = true;
            if (!cursor_style_ || *cursor_style_ == CursorStyle::hidden) out_ += kShowCursor;
        }
    }
    cursor_style_ = style;
}

}  // namespace pickwell::console::terminal
