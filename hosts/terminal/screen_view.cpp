#include "hosts/terminal/screen_view.h"

#include <algorithm>

namespace pickwell::console::terminal {
namespace {

constexpr int kUnit = kMouseUnitsPerCell;

// The first cell of a view of `length` cells along a screen of `screen` cells that shows `at`,
// moved from `first` as little as that takes.
int follow(int first, int at, int length, int screen) {
    first = std::clamp(first, at - length + 1, at);
    return std::clamp(first, 0, screen - length);
}

bool inside(CellPosition at, CellPosition origin, ScreenSize size) {
    return at.col >= origin.col && at.col < origin.col + size.cols && at.row >= origin.row &&
           at.row < origin.row + size.rows;
}

}  // namespace

// The glyphs of the cells in view; a wide character cut by an edge of the view is a blank there.
void ScreenView::cut_glyphs(const ScreenImage& full, ScreenImage& shown) const {
    shown.clusters = full.clusters;
    if (full.glyphs.empty()) {
        shown.glyphs.clear();
        return;
    }
    shown.glyphs.resize(shown.cells.size());
    for (int row = 0; row < size_.rows; ++row) {
        const auto from =
            static_cast<std::size_t>((origin_.row + row) * screen_.cols + origin_.col);
        const auto to = static_cast<std::size_t>(row * size_.cols);
        std::copy_n(full.glyphs.begin() + static_cast<std::ptrdiff_t>(from), size_.cols,
                    shown.glyphs.begin() + static_cast<std::ptrdiff_t>(to));
        const auto blank_out = [&](std::size_t at) {
            shown.glyphs[at] = kNoGlyph;
            shown.cells[at].ch = ' ';
        };
        if (shown.glyphs[to] == kWideTail) blank_out(to);
        const std::size_t last = to + static_cast<std::size_t>(size_.cols) - 1;
        const bool cut =
            origin_.col + size_.cols < screen_.cols && full.glyphs[from + size_.cols] == kWideTail;
        if (cut) blank_out(last);
    }
}

const ScreenImage& ScreenView::show(const ScreenImage& full, TerminalSize terminal,
                                    ScreenImage& shown) {
    if (full.size != screen_) {
        screen_ = full.size;
        origin_ = {0, 0};
        cursor_.reset();
        pointer_.reset();
    }
    size_ = {std::min(terminal.cols, screen_.cols), std::min(terminal.rows, screen_.rows)};
    const std::optional<CellPosition> cursor =
        full.cursor_style == CursorStyle::hidden ? std::nullopt : std::optional(full.cursor);
    const bool cursor_moved = cursor != cursor_;
    const bool pointer_moved = full.pointer != pointer_;
    cursor_ = cursor;
    pointer_ = full.pointer;
    // What moved last is brought into view last. The pointer pushes the view only from inside
    // it: the view moves to show the pointer, never past it.
    if (cursor_moved && !pointer_moved) {
        if (pointer_) bring_into_view(*pointer_);
        if (cursor_) bring_into_view(*cursor_);
    } else {
        if (cursor_) bring_into_view(*cursor_);
        if (pointer_ && pointer_moved && inside(*pointer_, origin_, size_)) push_at_edge(*pointer_);
        if (pointer_) bring_into_view(*pointer_);
    }
    // The whole screen in view, as it mostly is, needs no copy.
    if (size_ == screen_) return full;

    if (shown.size != size_) shown.resize(size_);
    for (int row = 0; row < size_.rows; ++row) {
        const auto from = full.cells.begin() + (origin_.row + row) * screen_.cols + origin_.col;
        std::copy_n(from, size_.cols, shown.cells.begin() + row * size_.cols);
    }
    cut_glyphs(full, shown);
    const CellPosition relative{full.cursor.col - origin_.col, full.cursor.row - origin_.row};
    const bool cursor_in_view = inside(full.cursor, origin_, size_);
    shown.cursor = cursor_in_view ? relative : CellPosition{0, 0};
    shown.cursor_style = cursor_in_view ? full.cursor_style : CursorStyle::hidden;
    shown.pointer.reset();
    if (full.pointer && inside(*full.pointer, origin_, size_))
        shown.pointer =
            CellPosition{full.pointer->col - origin_.col, full.pointer->row - origin_.row};
    return shown;
}

void ScreenView::bring_into_view(CellPosition at) {
    origin_.col = follow(origin_.col, at.col, size_.cols, screen_.cols);
    origin_.row = follow(origin_.row, at.row, size_.rows, screen_.rows);
}

void ScreenView::push_at_edge(CellPosition pointer) {
    if (pointer.col == origin_.col + size_.cols - 1 && origin_.col + size_.cols < screen_.cols)
        ++origin_.col;
    else if (pointer.col == origin_.col && origin_.col > 0)
        --origin_.col;
    if (pointer.row == origin_.row + size_.rows - 1 && origin_.row + size_.rows < screen_.rows)
        ++origin_.row;
    else if (pointer.row == origin_.row && origin_.row > 0)
        --origin_.row;
}

MouseEvent ScreenView::to_screen(MouseEvent report) const {
    report.x = std::min(report.x + kUnit * origin_.col, kUnit * (screen_.cols - 1));
    report.y = std::min(report.y + kUnit * origin_.row, kUnit * (screen_.rows - 1));
    return report;
}

}  // namespace pickwell::console::terminal
