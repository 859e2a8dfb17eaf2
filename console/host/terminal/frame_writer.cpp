#include "console/host/terminal/frame_writer.h"

#include "console/host/terminal/pen.h"

namespace console::terminal {
namespace {

constexpr std::string_view kClearScreen = "\x1b[0m\x1b[2J";
constexpr std::string_view kShowCursor = "\x1b[?25h";
constexpr std::string_view kHideCursor = "\x1b[?25l";

}  // namespace

FrameWriter::FrameWriter(Options options) : options_(options), glyphs_(options.utf8) {}

void FrameWriter::forget() {
    shown_.reset();
    pen_.reset();
    at_ = {};
    cursor_style_.reset();
}

std::string FrameWriter::update(const ScreenImage& next) {
    std::string out;
    const bool redraw = !shown_;
    if (redraw) out += kClearScreen;
    for (int row = 0; row < kScreenHeight; ++row) {
        for (int col = 0; col < kScreenWidth; ++col) {
            const Cell& cell = next.at(col, row);
            if (!redraw && cell == shown_->at(col, row)) continue;
            move_to(out, next, col, row);
            write_cell(out, col, row, cell);
        }
    }
    update_cursor(out, next);
    shown_ = next;
    return out;
}

void FrameWriter::write_cell(std::string& out, int col, int row, const Cell& cell) {
    append_pen_change(out, pen_, cell.attr);
    pen_ = cell.attr;
    out += glyphs_[cell.ch];
    at_ = {col + 1 < kScreenWidth ? std::optional<int>(col + 1) : std::nullopt, row};
}

void FrameWriter::move_to(std::string& out, const ScreenImage& next, int col, int row) {
    if (at_ == TerminalCursor{col, row}) return;
    out += move_cursor(at_, col, row, rewrite(next, col, row));
    at_ = {col, row};
}

// Cells are written in reading order, so every cell before (`col`, `row`) already shows its
// final content and may be written again to move the cursor, if it needs no attribute change.
std::optional<std::string> FrameWriter::rewrite(const ScreenImage& next, int col, int row) const {
    if (!at_.col || *at_.col >= col || !pen_) return std::nullopt;
    std::string bytes;
    for (int c = *at_.col; c < col; ++c) {
        const Cell& cell = next.at(c, row);
        if (cell.attr != *pen_) return std::nullopt;
        bytes += glyphs_[cell.ch];
    }
    return bytes;
}

void FrameWriter::update_cursor(std::string& out, const ScreenImage& next) {
    const CursorStyle style = next.cursor_style;
    if (style == CursorStyle::hidden) {
        if (cursor_style_ != CursorStyle::hidden) out += kHideCursor;
    } else {
        move_to(out, next, next.cursor.col, next.cursor.row);
        if (cursor_style_ != style) {
            out += style == CursorStyle::block ? options_.cursor.block : options_.cursor.underline;
            if (!cursor_style_ || *cursor_style_ == CursorStyle::hidden) out += kShowCursor;
        }
    }
    cursor_style_ = style;
}

}  // namespace console::terminal
