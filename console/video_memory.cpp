#include <pickwell/video_memory.h>

#include <algorithm>
#include <memory>
#include <new>

namespace pickwell::console {

VideoMemory::VideoMemory() : own_(std::make_unique<Cell[]>(kCells)), cells_(own_.get()) {}

VideoMemory::VideoMemory(std::uint8_t* window)
    // The cells as the pages hold them: a program may have written them before the machine was
    // made, as on a PC, whose video memory is there from the start.
    : cells_(std::launder(reinterpret_cast<Cell*>(window))),
      // A program may write into shared pages at any time.
      exposed_(true) {
    std::copy_n(cells_, shown_cells(), seen_.begin());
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
    if (exposed_) std::copy_n(cells_, shown_cells(), seen_.begin());
    ++generation_;
}

void VideoMemory::fill_all(Cell cell) {
    std::fill_n(cells_, kCells, cell);
    if (exposed_) std::copy_n(cells_, shown_cells(), seen_.begin());
    ++generation_;
}

void VideoMemory::set(int col, int row, Cell cell) {
    Cell& target = cells_[index(col, row)];
    if (target == cell) return;
    target = cell;
    ++generation_;
}

void VideoMemory::fill_row(int row, int from_col, int to_col, Cell cell) {
    if (from_col > to_col) return;
    const auto first = cells_ + static_cast<std::ptrdiff_t>(index(from_col, row));
    const auto last = cells_ + static_cast<std::ptrdiff_t>(index(to_col, row)) + 1;
    if (std::all_of(first, last, [&](const Cell& c) { return c == cell; })) return;
    std::fill(first, last, cell);
    ++generation_;
}

void VideoMemory::copy_row(int src_row, int from_col, int to_col, int dst_row, int dst_col) {
    if (from_col > to_col) return;
    const auto first = cells_ + static_cast<std::ptrdiff_t>(index(from_col, src_row));
    const auto last = cells_ + static_cast<std::ptrdiff_t>(index(to_col, src_row)) + 1;
    const auto dest = cells_ + static_cast<std::ptrdiff_t>(index(dst_col, dst_row));
    if (std::equal(first, last, dest)) return;
    // Rows of one rectangle may overlap a copy of itself on the same row: copy in the safe order.
    if (dest < first)
        std::copy(first, last, dest);
    else
        std::copy_backward(first, last, dest + (last - first));
    ++generation_;
}

std::uint8_t* VideoMemory::bytes() {
    if (!exposed_) std::copy_n(cells_, shown_cells(), seen_.begin());
    exposed_ = true;
    return reinterpret_cast<std::uint8_t*>(cells_);
}

void VideoMemory::notice_direct_writes() {
    const auto shown = static_cast<std::ptrdiff_t>(shown_cells());
    if (!exposed_ || std::equal(cells_, cells_ + shown, seen_.begin())) return;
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
