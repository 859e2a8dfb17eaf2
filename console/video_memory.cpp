#include <pickwell/video_memory.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace pickwell::console {

VideoMemory::VideoMemory() : own_(std::make_unique<Cell[]>(kStorageCells)), cells_(own_.get()) {}

VideoMemory::VideoMemory(std::uint8_t* window)
    // The cells as the pages hold them: a program may have written them before the machine was
    // made, as on a PC, whose video memory is there from the start.
    : cells_(std::launder(reinterpret_cast<Cell*>(window))),
      // A program may write into shared pages at any time.
      exposed_(true) {
    std::copy_n(cells_, reachable_cells(), seen_.begin());
}

void blank_window(std::uint8_t* window) {
    for (std::size_t byte = 0; byte < kVideoMemoryBytes; byte += sizeof(Cell)) {
        window[byte] = Cell{}.ch;
        window[byte + 1] = Cell{}.attr;
    }
}

CursorStyle style_of(CursorShape shape) {
    if ((shape.start & 0x20) != 0 || shape.start > shape.end) return CursorStyle::hidden;
    // A cursor that covers more than the lower half of the 8-line cell reads as a block.
    return shape.end - shape.start >= 4 ? CursorStyle::block : CursorStyle::underline;
}

void VideoMemory::set_size(ScreenSize size) {
    if (size == size_) return;
    size_ = size;
    cursor_col_ = std::min(cursor_col_, size.cols - 1);
    cursor_row_ = std::min(cursor_row_, size.rows - 1);
    if (exposed_) std::copy_n(cells_, reachable_cells(), seen_.begin());
    ++generation_;
}

void VideoMemory::reshape(ScreenSize size) {
    if (size == size_) return;
    const ScreenSize old = size_;
    const auto keep = [&](auto* table, auto blank) {
        if (table == nullptr) return;
        auto before = std::vector(table, table + old.cols * old.rows);
        std::fill(table, table + size.cols * size.rows, blank);
        for (int row = 0; row < std::min(old.rows, size.rows); ++row)
            std::copy_n(before.begin() + row * old.cols, std::min(old.cols, size.cols),
                        table + row * size.cols);
    };
    // The rows whose last cell will be a wide character cut in half.
    std::vector<int> cut;
    for (int row = 0;
         !glyphs_.empty() && size.cols < old.cols && row < std::min(old.rows, size.rows); ++row)
        if (glyphs_[static_cast<std::size_t>(row * old.cols + size.cols)] == kWideTail)
            cut.push_back(row);
    if (!glyphs_.empty()) make_glyph_room(static_cast<std::size_t>(size.cols * size.rows));
    keep(cells_, Cell{});
    keep(glyphs_.empty() ? nullptr : glyphs_.data(), kNoGlyph);
    set_size(size);
    for (const int row : cut) {
        glyphs_[index(size.cols - 1, row)] = kNoGlyph;
        cells_[index(size.cols - 1, row)].ch = ' ';
    }
}

void VideoMemory::fill_all(Cell cell) {
    std::fill_n(cells_, kCells, cell);
    std::fill(glyphs_.begin(), glyphs_.end(), kNoGlyph);
    if (exposed_) std::copy_n(cells_, reachable_cells(), seen_.begin());
    ++generation_;
}

void VideoMemory::set(int col, int row, Cell cell) {
    const std::size_t i = index(col, row);
    Cell& target = cells_[i];
    if (target == cell) return;
    // A new attribute alone (a shadow, a highlight) keeps the character the cell shows.
    if (target.ch == cell.ch && glyph_at(col, row) != kNoGlyph) {
        target.attr = cell.attr;
        written_here(i);
        ++generation_;
        return;
    }
    clear_glyphs(row, col, col);
    target = cell;
    written_here(i);
    ++generation_;
}

void VideoMemory::written_here(std::size_t i) {
    if (exposed_ && i < seen_.size()) seen_[i] = cells_[i];
}

void VideoMemory::written_here(std::size_t first, std::size_t count) {
    if (exposed_ && first < seen_.size())
        std::copy_n(cells_ + first, std::min(count, seen_.size() - first), seen_.begin() + first);
}

void VideoMemory::make_glyph_room(std::size_t cells) {
    const std::size_t room = std::max(kCells, cells);
    if (glyphs_.size() >= room) return;
    glyphs_.resize(room, kNoGlyph);
}

void VideoMemory::set_glyph(int col, int row, Cell cell, Glyph glyph, bool wide) {
    if (glyphs_.empty() && glyph == kNoGlyph) return set(col, row, cell);
    make_glyph_room(shown_cells());
    const int last = wide && col + 1 < size_.cols ? col + 1 : col;
    clear_glyphs(row, col, last);
    cells_[index(col, row)] = cell;
    glyphs_[index(col, row)] = glyph;
    if (last != col) {
        cells_[index(last, row)] = cell;
        glyphs_[index(last, row)] = kWideTail;
    }
    for (int c = col; c <= last; ++c)
        written_here(index(c, row));
    ++generation_;
}

Glyph VideoMemory::glyph_for(std::u32string_view cluster) {
    if (cluster.size() == 1) return cluster.front();
    const auto known = std::find(clusters_.begin(), clusters_.end(), cluster);
    if (known != clusters_.end())
        return kClusterBase + static_cast<Glyph>(known - clusters_.begin());
    clusters_.emplace_back(cluster);
    return kClusterBase + static_cast<Glyph>(clusters_.size() - 1);
}

std::u32string VideoMemory::cluster(Glyph glyph) const {
    if (glyph == kNoGlyph || glyph == kWideTail) return {};
    if (glyph < kClusterBase) return std::u32string(1, glyph);
    const std::size_t n = glyph - kClusterBase;
    return n < clusters_.size() ? clusters_[n] : std::u32string();
}

void VideoMemory::clear_glyphs(int row, int from_col, int to_col) {
    if (glyphs_.empty()) return;
    const auto uncover = [&](int col) { glyphs_[index(col, row)] = kNoGlyph; };
    const auto blank_out = [&](int col) {
        uncover(col);
        cells_[index(col, row)].ch = ' ';
    };
    // A wide character cut at either end loses its other half.
    if (glyphs_[index(from_col, row)] == kWideTail && from_col > 0) blank_out(from_col - 1);
    if (to_col + 1 < size_.cols && glyphs_[index(to_col + 1, row)] == kWideTail)
        blank_out(to_col + 1);
    for (int col = from_col; col <= to_col; ++col)
        uncover(col);
}

void VideoMemory::fill_row(int row, int from_col, int to_col, Cell cell) {
    if (from_col > to_col) return;
    const auto first = cells_ + static_cast<std::ptrdiff_t>(index(from_col, row));
    const auto last = cells_ + static_cast<std::ptrdiff_t>(index(to_col, row)) + 1;
    const bool plain = glyphs_.empty() || std::all_of(glyphs_.begin() + (first - cells_),
                                                      glyphs_.begin() + (last - cells_),
                                                      [](Glyph g) { return g == kNoGlyph; });
    if (plain && std::all_of(first, last, [&](const Cell& c) { return c == cell; })) return;
    clear_glyphs(row, from_col, to_col);
    std::fill(first, last, cell);
    written_here(static_cast<std::size_t>(first - cells_), static_cast<std::size_t>(last - first));
    ++generation_;
}

void VideoMemory::copy_row(int src_row, int from_col, int to_col, int dst_row, int dst_col) {
    if (from_col > to_col) return;
    const auto first = cells_ + static_cast<std::ptrdiff_t>(index(from_col, src_row));
    const auto last = cells_ + static_cast<std::ptrdiff_t>(index(to_col, src_row)) + 1;
    const auto dest = cells_ + static_cast<std::ptrdiff_t>(index(dst_col, dst_row));
    if (glyphs_.empty() && std::equal(first, last, dest)) return;
    const auto copy = [&](auto from, auto to, auto into) {
        // Rows of one rectangle may overlap a copy of itself on the same row: copy in the safe
        // order.
        if (into < from)
            std::copy(from, to, into);
        else
            std::copy_backward(from, to, into + (to - from));
    };
    copy(first, last, dest);
    if (!glyphs_.empty()) {
        const auto g = [&](auto it) { return glyphs_.begin() + (it - cells_); };
        copy(g(first), g(last), g(dest));
    }
    written_here(static_cast<std::size_t>(dest - cells_), static_cast<std::size_t>(last - first));
    ++generation_;
}

std::uint8_t* VideoMemory::bytes() {
    if (!exposed_) std::copy_n(cells_, reachable_cells(), seen_.begin());
    exposed_ = true;
    return reinterpret_cast<std::uint8_t*>(cells_);
}

void VideoMemory::notice_direct_writes() {
    const auto shown = static_cast<std::ptrdiff_t>(reachable_cells());
    // Compared as bytes: the common case, nothing written, runs at the speed of memory.
    if (!exposed_ || std::memcmp(cells_, seen_.data(), reachable_cells() * sizeof(Cell)) == 0)
        return;
    // A cell written so shows its byte again.
    for (std::ptrdiff_t i = 0; !glyphs_.empty() && i < shown; ++i)
        if (cells_[static_cast<std::size_t>(i)] != seen_[static_cast<std::size_t>(i)])
            glyphs_[static_cast<std::size_t>(i)] = kNoGlyph;
    std::copy_n(cells_, shown, seen_.begin());
    ++generation_;
}

void VideoMemory::set_cursor(int col, int row) {
    if (col == cursor_col_ && row == cursor_row_) return;
    cursor_col_ = col;
    cursor_row_ = row;
    ++generation_;
}

void VideoMemory::set_cursor_shape(CursorShape shape) {
    if (shape == shape_) return;
    shape_ = shape;
    ++generation_;
}

}  // namespace pickwell::console
