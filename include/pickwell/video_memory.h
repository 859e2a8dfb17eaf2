/// @file
/// Video memory of the colour text screen: the 32 KB at B800:0000, whose first cells (a code page
/// 437 character and an attribute, background x 16 + foreground, bit 7 blink) are the screen of
/// the text mode's size, the hardware cursor and its shape.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#pragma GCC visibility push(default)

namespace pickwell::console {

/// Columns and rows of the text screen: 80x25 (the default), 40x25, 80x43 or 80x50.
struct ScreenSize {
    int cols;  ///< columns
    int rows;  ///< rows
    /// Whether both are equal.
    friend bool operator==(const ScreenSize& a, const ScreenSize& b) {
        return a.cols == b.cols && a.rows == b.rows;
    }
    /// Whether either differs.
    friend bool operator!=(const ScreenSize& a, const ScreenSize& b) { return !(a == b); }
};

inline constexpr ScreenSize kDefaultScreenSize{80, 25};  ///< the screen the PC starts with
inline constexpr int kMaxScreenWidth = 80;               ///< the most columns of any text mode
inline constexpr int kMaxScreenHeight = 50;              ///< the most rows of any text mode
/// The colour adapter's text memory: eight screens of 80x25, four of 80x50.
inline constexpr std::size_t kVideoMemoryBytes = 0x8000;

/// One cell of the screen.
struct Cell {
    std::uint8_t ch = ' ';     ///< the code page 437 character
    std::uint8_t attr = 0x07;  ///< background x 16 + foreground, bit 7 blink
    /// Whether both the character and the attribute are equal.
    friend bool operator==(const Cell& a, const Cell& b) {
        return a.ch == b.ch && a.attr == b.attr;
    }
    /// Whether the character or the attribute differs.
    friend bool operator!=(const Cell& a, const Cell& b) { return !(a == b); }
};

/// Start and end scan lines of the cursor, as the video BIOS keeps them. A start line with bit 5
/// set hides the cursor.
struct CursorShape {
    std::uint8_t start = 6;  ///< the first scan line; bit 5 set hides the cursor
    std::uint8_t end = 7;    ///< the last scan line
    /// Whether both lines are equal.
    friend bool operator==(const CursorShape& a, const CursorShape& b) {
        return a.start == b.start && a.end == b.end;
    }
    /// Whether either line differs.
    friend bool operator!=(const CursorShape& a, const CursorShape& b) { return !(a == b); }
};

inline constexpr CursorShape kHiddenCursor{32, 0};  ///< _setcursortype(0)
inline constexpr CursorShape kSolidCursor{0, 7};    ///< _setcursortype(1)
inline constexpr CursorShape kNormalCursor{6, 7};   ///< _setcursortype(2), the start shape

/// How a cursor shape looks on a screen that draws it in one of three ways.
enum class CursorStyle {
    hidden,    ///< not shown
    block,     ///< a block filling the cell
    underline  ///< a line at the bottom of the cell
};
/// The style that shows `shape` best.
CursorStyle style_of(CursorShape shape);

/// The cells of the screen, row by row: a view into video memory.
class ScreenCells {
  public:
    /// `count` cells from `first` on.
    ScreenCells(const Cell* first, std::size_t count) : first_(first), count_(count) {}
    const Cell* begin() const { return first_; }                       ///< the first cell
    const Cell* end() const { return first_ + count_; }                ///< past the last cell
    const Cell* data() const { return first_; }                        ///< the first cell
    std::size_t size() const { return count_; }                        ///< columns x rows
    const Cell& operator[](std::size_t i) const { return first_[i]; }  ///< cell `i`

  private:
    const Cell* first_;
    std::size_t count_;
};

/// The 32 KB of text memory, the screen's size, the cursor and its shape, as the PC holds them.
/// Tests and hosts read it through pickwell::console::screen().
class VideoMemory {
  public:
    /// Cells in the 32 KB.
    static constexpr std::size_t kCells = kVideoMemoryBytes / sizeof(Cell);

    /// Video memory of its own, blank.
    VideoMemory();
    /// Video memory in the kVideoMemoryBytes at `window`, as they are, which the caller keeps
    /// for the object's life: the PC's own pages, which a program may also reach at addresses of
    /// its own. What is written there directly counts once notice_direct_writes() has seen it.
    explicit VideoMemory(std::uint8_t* window);
    VideoMemory(const VideoMemory&) = delete;
    VideoMemory& operator=(const VideoMemory&) = delete;
    /// Where the 32 KB start, without exposing them.
    const std::uint8_t* window() const { return reinterpret_cast<const std::uint8_t*>(cells_); }

    ScreenSize size() const { return size_; }  ///< the screen's columns and rows
    int width() const { return size_.cols; }   ///< the screen's columns
    int height() const { return size_.rows; }  ///< the screen's rows
    /// A new text mode's size; the cursor is kept on the screen. The memory stays as it was.
    void set_size(ScreenSize size);
    /// Every cell of the 32 KB, shown or not, set to `cell`.
    void fill_all(Cell cell);

    /// The cell at 0-based (`col`, `row`). Columns and rows are 0-based here; callers have
    /// checked them against the screen.
    const Cell& at(int col, int row) const { return cells_[index(col, row)]; }
    /// Writes the cell at 0-based (`col`, `row`).
    void set(int col, int row, Cell cell);
    /// Every cell of the screen, row by row from the top left.
    ScreenCells cells() const { return ScreenCells(cells_, shown_cells()); }
    /// Writes `cell` into the columns [from_col, to_col] of `row`.
    void fill_row(int row, int from_col, int to_col, Cell cell);
    /// Copies the row range [from_col, to_col] of `src_row` to `dst_row` starting at `dst_col`.
    void copy_row(int src_row, int from_col, int to_col, int dst_row, int dst_col);

    int cursor_col() const { return cursor_col_; }  ///< the cursor's column, 0-based
    int cursor_row() const { return cursor_row_; }  ///< the cursor's row, 0-based
    /// Moves the cursor to 0-based (`col`, `row`).
    void set_cursor(int col, int row);
    CursorShape cursor_shape() const { return shape_; }  ///< the cursor's shape
    /// Sets the cursor's shape.
    void set_cursor_shape(CursorShape shape);

    /// Grows with every change of a cell, the cursor or its shape; the machine compares it with
    /// the value it last presented to know whether the host needs a new frame.
    std::uint64_t generation() const { return generation_; }

    /// The 32 KB as the PC's memory holds them (character, then attribute, row by row from the
    /// screen's first cell), for a program that writes them directly; changes made so to the
    /// screen's cells count once notice_direct_writes() has seen them.
    std::uint8_t* bytes();
    /// Takes note of what was written through bytes() since the last call.
    void notice_direct_writes();

  private:
    std::size_t index(int col, int row) const {
        return static_cast<std::size_t>(row * size_.cols + col);
    }
    std::size_t shown_cells() const { return static_cast<std::size_t>(size_.cols * size_.rows); }

    ScreenSize size_ = kDefaultScreenSize;
    std::unique_ptr<Cell[]> own_;
    Cell* cells_;
    int cursor_col_ = 0;
    int cursor_row_ = 0;
    CursorShape shape_ = kNormalCursor;
    std::uint64_t generation_ = 0;
    /// Once bytes() has been handed out: the cells as notice_direct_writes() last saw them.
    bool exposed_ = false;
    std::array<Cell, kMaxScreenWidth * kMaxScreenHeight> seen_{};
};

static_assert(sizeof(Cell) == 2, "a cell is two bytes of video memory");

/// Fills the kVideoMemoryBytes at `window` with blank cells (a blank in light grey on black).
void blank_window(std::uint8_t* window);

/// The video memory of the running machine, for reading the screen (in tests, say): e.g.
/// `screen().at(0, 0).ch` is the character in the top left corner.
const VideoMemory& screen();

}  // namespace pickwell::console

#pragma GCC visibility pop
