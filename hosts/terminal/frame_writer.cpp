#include "hosts/terminal/frame_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <type_traits>

#include "hosts/terminal/cell_glyphs.h"
#include "hosts/terminal/pen.h"

namespace pickwell::console::terminal {
namespace {

constexpr std::string_view kEraseDisplay = "\x1b[2J";
constexpr std::string_view kEraseToRowEnd = "\x1b[K";
// CUF or CHA on a row of 80 columns: ESC [ 79 C.
constexpr int kLongestForwardMove = 5;
constexpr std::string_view kDefaultPen = "\x1b[0m";
constexpr std::string_view kShowCursor = "\x1b[?25h";
constexpr std::string_view kHideCursor = "\x1b[?25l";
// Enough for the usual frame; a bigger one grows the buffer once and keeps it.
constexpr std::size_t kReservedBytes = 8192;
// Clearing the whole screen first is tried only for a change of every row: any row a change
// leaves alone would have to be written again, and trying costs a second plan of every row.

// Cells have no padding, so comparing their bytes compares the cells.
static_assert(std::has_unique_object_representations_v<Cell>);

constexpr auto kEveryRow = [] {
    std::array<bool, kMaxTerminalSide> rows{};
    rows.fill(true);
    return rows;
}();

std::size_t digits(int n) {
    return n >= 100 ? 3 : n >= 10 ? 2 : 1;
}

// ECH: erases `count` cells from the cursor on, leaving the cursor where it is.
void append_erase_characters(std::string& out, int count) {
    out += "\x1b[";
    if (count != 1) {
        std::array<char, 4> text{};
        out.append(text.data(), std::to_chars(text.data(), text.data() + text.size(), count).ptr);
    }
    out += 'X';
}

std::size_t erase_characters_bytes(int count) {
    return 3 + (count == 1 ? 0 : digits(count));
}

std::size_t move_bytes(TerminalCursor from, int col, int row) {
    if (from == TerminalCursor{col, row}) return 0;
    thread_local std::string move;
    move.clear();
    append_cursor_move(move, from, col, row);
    return move.size();
}

}  // namespace

FrameWriter::FrameWriter(Options options)
    : options_(options), glyphs_(options.utf8), own_shape_(options.cursor.reset) {
    out_.reserve(kReservedBytes);
}

void FrameWriter::forget(std::optional<TerminalSize> size) {
    shown_.reset();
    cursor_style_.reset();
    size_ = size;
}

const std::string& FrameWriter::update(const ScreenImage& next) {
    out_.clear();
    update_cells(next);
    update_cursor(next);
    return out_;
}

void FrameWriter::update_cells(const ScreenImage& next) {
    if (!shown_ || shown_->size != next.size) {
        shown_.emplace();
        shown_->size = next.size;
        shown_->cells.resize(next.cells.size());
        clear(next, clearing_pen(next));
        return;
    }
    const Rows changed_rows = rows_to_update(next);
    const auto rows_end = changed_rows.begin() + next.height();
    const bool every_row = std::find(changed_rows.begin(), rows_end, false) == rows_end;
    if (!every_row || !clears_in_colour()) {
        update_rows(next, changed_rows, false);
        return;
    }
    // A big change may take fewer bytes from a cleared screen.
    const Shown before = *shown_;
    update_rows(next, changed_rows, false);
    const std::optional<ClearingPen> pen = clearing_pen(next);
    if (!pen || out_.size() <= pen->least_bytes) return;
    std::swap(out_, spare_);
    const Shown changed = *shown_;
    *shown_ = before;
    out_.clear();
    clear(next, pen);
    if (out_.size() >= spare_.size()) {
        std::swap(out_, spare_);
        *shown_ = changed;
    }
}

bool FrameWriter::clears_in_colour() const {
    return options_.background_colour_erase && size_ == TerminalSize{width(), height()};
}

// The background that most blanks share, and among them the most common attributes.
std::optional<FrameWriter::ClearingPen> FrameWriter::clearing_pen(const ScreenImage& next) const {
    if (!clears_in_colour()) return std::nullopt;
    // Counted a run of equal attributes at a time, which most blanks come in.
    std::array<std::size_t, 256> blanks{};
    std::size_t glyph_bytes = 0;
    std::uint8_t run_attr = 0;
    std::size_t run = 0;
    for (const Cell& cell : next.cells) {
        glyph_bytes += glyphs_.size(cell.ch);
        if (!glyphs_.blank(cell.ch) || !erases_as(cell.attr, cell.attr)) continue;
        if (cell.attr != run_attr) {
            blanks[run_attr] += run;
            run_attr = cell.attr;
            run = 0;
        }
        ++run;
    }
    blanks[run_attr] += run;
    std::array<std::size_t, 8> by_background{};
    for (int attr = 0; attr < 256; ++attr)
        by_background[(attr >> 4) & 7] += blanks[static_cast<std::size_t>(attr)];
    int background = 0;
    for (int b = 1; b < 8; ++b) {
        if (by_background[b] > by_background[background]) background = b;
    }
    if (by_background[background] == 0) return std::nullopt;
    int pen = background << 4;
    for (int attr = pen; attr < pen + 16; ++attr) {
        if (blanks[attr] > blanks[pen]) pen = attr;
    }
    // Each blank of that background is a byte that need not be written.
    const std::size_t kept = by_background[background];
    return ClearingPen{static_cast<std::uint8_t>(pen), kEraseDisplay.size() + glyph_bytes - kept};
}

void FrameWriter::clear(const ScreenImage& next, std::optional<ClearingPen> pen) {
    if (pen) {
        append_pen_change(out_, shown_->pen, pen->attr);
        out_ += kEraseDisplay;
        shown_->pen = pen->attr;
        std::fill(shown_->cells.begin(), shown_->cells.end(), Cell{' ', pen->attr});
        shown_->glyphs.clear();
        update_rows(next, rows_to_update(next), false);
        return;
    }
    out_ += kDefaultPen;
    out_ += kEraseDisplay;
    shown_->pen.reset();
    shown_->glyphs.clear();
    update_rows(next, kEveryRow, true);
}

// The rows that differ from what is shown in any byte.
FrameWriter::Rows FrameWriter::rows_to_update(const ScreenImage& next) const {
    Rows rows{};
    const std::size_t row_bytes = sizeof(Cell) * static_cast<std::size_t>(width());
    for (int row = 0; row < height(); ++row) {
        const std::size_t first = static_cast<std::size_t>(row * width());
        rows[static_cast<std::size_t>(row)] =
            std::memcmp(&next.cells[first], &shown_->cells[first], row_bytes) != 0;
    }
    if (next.glyphs.empty() && shown_->glyphs.empty()) return rows;
    for (int row = 0; row < height(); ++row) {
        const auto first = static_cast<std::size_t>(row * width());
        for (std::size_t i = first; i < first + static_cast<std::size_t>(width()); ++i)
            rows[static_cast<std::size_t>(row)] |= glyph_changed(next, i);
    }
    return rows;
}

void FrameWriter::update_rows(const ScreenImage& next, const Rows& rows, bool every_cell) {
    every_cell_ = every_cell;
    for (int row = 0; row < height(); ++row) {
        if (rows[static_cast<std::size_t>(row)]) update_row(next, row);
    }
}

int FrameWriter::next_to_look_at(const ScreenImage& next, int col, int row) const {
    if (every_cell_ || !next.glyphs.empty() || !shown_->glyphs.empty()) return col;
    const auto first = static_cast<std::ptrdiff_t>(row * width());
    const Cell* wanted = next.cells.data() + first;
    const Cell* shown = shown_->cells.data() + first;
    while (col < width() && wanted[col] == shown[col])
        ++col;
    return col;
}

void FrameWriter::update_row(const ScreenImage& next, int row) {
    for (int col = next_to_look_at(next, 0, row); col < width();
         col = next_to_look_at(next, col + 1, row)) {
        const Cell& cell = next.at(col, row);
        Cell& shown = shown_cell(col, row);
        if (!changed(next, col, row)) {
            settle(next, col, row);
            continue;
        }
        if (glyphs_.blank(cell.ch) && options_.background_colour_erase) {
            if (const int erased = erase_run(next, col, row); erased > 0) {
                col += erased - 1;
                continue;
            }
        }
        move_to(next, col, row);
        write_cell(next, col, row);
        shown = cell;
    }
}

void FrameWriter::settle(const ScreenImage& next, int col, int row) {
    const auto i = static_cast<std::size_t>(row * width() + col);
    shown_->cells[i] = next.cells[i];
    if (!next.glyphs.empty() || !shown_->glyphs.empty()) {
        shown_->glyphs.resize(shown_->cells.size(), kNoGlyph);
        shown_->glyphs[i] = next.glyph_at(i);
    }
}

bool FrameWriter::glyph_changed(const ScreenImage& next, std::size_t index) const {
    const auto shown_at = [&](std::size_t i) {
        return shown_->glyphs.empty() ? kNoGlyph : shown_->glyphs[i];
    };
    if (next.glyph_at(index) != shown_at(index)) return true;
    const std::size_t after = index + 1;
    return after < next.cells.size() && next.glyph_at(after) == kWideTail &&
           (next.glyph_at(after) != shown_at(after) || next.cells[after] != shown_->cells[after]);
}

// (`col`, `row`) holds a blank, and the terminal erases in colour. The run is the blanks from
// there on that an erase in the first one's attributes gives; it is erased up to its last
// changed cell, or to the end of the row where that reaches no cell beyond the screen's.
// Writing it would take a byte per cell in the same attributes and leave the cursor after it,
// where erasing leaves it at the run's start.
int FrameWriter::erase_run(const ScreenImage& next, int col, int row) {
    const Cell& first = next.at(col, row);
    if (!erases_as(first.attr, first.attr)) return 0;
    int end = col;
    int last = col;
    for (; end < width(); ++end) {
        const Cell& cell = next.at(end, row);
        if (!glyphs_.blank(cell.ch) || !erases_as(first.attr, cell.attr)) break;
        if (changed(next, end, row)) last = end;
    }
    const int count = last - col + 1;
    // No erase takes fewer than three bytes.
    if (count <= static_cast<int>(kEraseToRowEnd.size())) return 0;
    const bool to_row_end = end == width() && size_ && size_->cols == width() &&
                            kEraseToRowEnd.size() <= erase_characters_bytes(count);
    const auto erase_bytes =
        static_cast<int>(to_row_end ? kEraseToRowEnd.size() : erase_characters_bytes(count));
    if (erase_bytes >= count) return 0;
    // The next change on this row, which the cursor goes on to from the run's start instead
    // of from its end: a move of at most kLongestForwardMove bytes more, worked out only when
    // that could tip the balance.
    if (erase_bytes + kLongestForwardMove >= count) {
        int after = last + 1;
        while (after < width() && !changed(next, after, row))
            ++after;
        if (after < width()) {
            const auto from_end = std::min(
                static_cast<int>(move_bytes({last + 1, row}, after, row)), after - last - 1);
            const int extra_move = static_cast<int>(move_bytes({col, row}, after, row)) - from_end;
            if (erase_bytes + extra_move >= count) return 0;
        }
    }

    move_to(next, col, row);
    if (!shown_->pen || !erases_as(*shown_->pen, first.attr)) change_pen_for_blank(next, col, row);
    if (to_row_end)
        out_ += kEraseToRowEnd;
    else
        append_erase_characters(out_, count);
    const int settled = to_row_end ? width() - col : count;
    for (int c = col; c < col + settled; ++c)
        settle(next, c, row);
    return settled;
}

void FrameWriter::write_cell(const ScreenImage& next, int col, int row) {
    const Cell& cell = next.at(col, row);
    std::optional<std::uint8_t>& pen = shown_->pen;
    if (glyphs_.blank(cell.ch)) {
        if (!pen || !writes_blank_as(*pen, cell.attr)) change_pen_for_blank(next, col, row);
    } else if (pen != cell.attr) {
        append_pen_change(out_, pen, cell.attr);
        pen = cell.attr;
    }
    const auto i = static_cast<std::size_t>(row * width() + col);
    settle(next, col, row);
    if (next.glyph_at(i) == kNoGlyph) {
        out_ += glyphs_[cell.ch];
        shown_->at = {col + 1 < width() ? std::optional<int>(col + 1) : std::nullopt, row};
        return;
    }
    // A terminal may give the character another width than the screen does: the next cell is
    // reached by an absolute move, so the rest of the row cannot shift.
    append_glyph(out_, next, i, options_.utf8);
    shown_->at = {std::nullopt, row};
    if (col + 1 < width() && next.glyph_at(i + 1) == kWideTail) settle(next, col + 1, row);
}

// A blank needs only its background and blink: it takes its own attributes, or those in force
// with only these changed, whichever makes the shorter change here and on to the next glyph
// to be written (looked for on this row and the next).
void FrameWriter::change_pen_for_blank(const ScreenImage& next, int col, int row) {
    std::optional<std::uint8_t>& pen = shown_->pen;
    const std::uint8_t own = next.at(col, row).attr;
    if (!pen) {
        append_pen_change(out_, pen, own);
        pen = own;
        return;
    }
    const auto kept =
        static_cast<std::uint8_t>((*pen & kForegroundBits) | (own & ~kForegroundBits));
    std::optional<std::uint8_t> then;
    for (int i = row * width() + col + 1; i < std::min(row + 2, height()) * width(); ++i) {
        const Cell& cell = next.cells[static_cast<std::size_t>(i)];
        if (!glyphs_.blank(cell.ch) && changed(next, i % width(), i / width())) {
            then = cell.attr;
            break;
        }
    }
    const auto cost = [&](std::uint8_t via) {
        return pen_change_size(pen, via) + (then ? pen_change_size(via, *then) : 0);
    };
    const std::uint8_t chosen = cost(kept) < cost(own) ? kept : own;
    append_pen_change(out_, pen, chosen);
    pen = chosen;
}

void FrameWriter::move_to(const ScreenImage& next, int col, int row) {
    if (shown_->at == TerminalCursor{col, row}) return;
    std::array<char, kLongestUsefulRewrite> buffer;
    append_cursor_move(out_, shown_->at, col, row, rewrite(next, col, row, buffer));
    shown_->at = {col, row};
}

// Cells are written in reading order, so every cell before (`col`, `row`) already shows its
// final content and may be written again to move the cursor, if it needs no attribute change.
// The bytes go to `buffer`; a rewrite that does not fit there would never be the shortest move.
std::optional<std::string_view> FrameWriter::rewrite(const ScreenImage& next, int col, int row,
                                                     std::span<char> buffer) const {
    const TerminalCursor& at = shown_->at;
    const std::optional<std::uint8_t>& pen = shown_->pen;
    if (!at.col || *at.col >= col || !pen) return std::nullopt;
    std::size_t size = 0;
    for (int c = *at.col; c < col; ++c) {
        const Cell& cell = next.at(c, row);
        if (next.glyph_at(static_cast<std::size_t>(row * width() + c)) != kNoGlyph)
            return std::nullopt;
        const std::string_view glyph = glyphs_[cell.ch];
        const bool fits =
            cell.attr == *pen || (glyphs_.blank(cell.ch) && writes_blank_as(*pen, cell.attr));
        if (!fits || glyph.size() > buffer.size() - size) return std::nullopt;
        std::memcpy(buffer.data() + size, glyph.data(), glyph.size());
        size += glyph.size();
    }
    return std::string_view(buffer.data(), size);
}

bool FrameWriter::changed(const ScreenImage& next, int col, int row) const {
    const auto i = static_cast<std::size_t>(row * width() + col);
    if (every_cell_) return next.glyph_at(i) != kWideTail;
    if ((!next.glyphs.empty() || !shown_->glyphs.empty()) && glyph_changed(next, i))
        return next.glyph_at(i) != kWideTail;
    return !looks_same(shown_->cells[i], next.at(col, row));
}

bool FrameWriter::looks_same(const Cell& shown, const Cell& next) const {
    return shown == next || (glyphs_.blank(shown.ch) && glyphs_.blank(next.ch) &&
                             writes_blank_as(shown.attr, next.attr));
}

Cell& FrameWriter::shown_cell(int col, int row) {
    return shown_->cells[static_cast<std::size_t>(row * width() + col)];
}

void FrameWriter::update_cursor(const ScreenImage& next) {
    const CursorStyle style = next.cursor_style;
    if (style == CursorStyle::hidden) {
        if (cursor_style_ != CursorStyle::hidden) out_ += kHideCursor;
    } else {
        move_to(next, next.cursor.col, next.cursor.row);
        const bool solid = style == CursorStyle::block;
        if (solid != solid_shown_) {
            out_ += solid ? options_.cursor.block : std::string_view(own_shape_);
            shape_sent_ = true;
            solid_shown_ = solid;
        }
        if (!cursor_style_ || *cursor_style_ == CursorStyle::hidden) out_ += kShowCursor;
    }
    cursor_style_ = style;
}

}  // namespace pickwell::console::terminal
