/// @file
/// Video memory of the colour text screen: 80x25 cells of a code page 437 character and an
/// attribute (background x 16 + foreground, bit 7 blink), the hardware cursor and its shape.
#pragma once

#include <array>
#include <cstdint>

#pragma GCC visibility push(default)

namespace pickwell::console {

inline constexpr int kScreenWidth = 80;   ///< columns of the screen
inline constexpr int kScreenHeight = 25;  ///< rows of the screen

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

/// The cells of the screen, the cursor and its shape, as the PC holds them. Tests and hosts
/// read it through pickwell::console::screen().
class VideoMemory {
  public:
    /// The cell at 0-based (`col`, `row`). Columns and rows are 0-based here; callers have
    /// checked them against the screen.
    const Cell& at(int col, int row) const { return cells_[index(col, row)]; }
    /// Writes the cell at 0-based (`col`, `row`).
    void set(int col, int row, Cell cell);
    /// Every cell, row by row from the top left.
    using Cells = std::array<Cell, kScreenWidth * kScreenHeight>;
    /// Every cell, row by row from the top left.
    const Cells& cells() const { return cells_; }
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

    /// The cells as the PC's memory holds them (character, then attribute, row by row), for a
    /// program that writes them directly; changes made so count once notice_direct_writes() has
    /// seen them.
    std::uint8_t* bytes();
    /// Takes note of what was written through bytes() since the last call.
    void notice_direct_writes();

  private:
    static constexpr std::size_t index(int col, int row) {
        return static_cast<std::size_t>(row * kScreenWidth + col);
    }

    Cells cells_{};
    int cursor_col_ = 0;
    int cursor_row_ = 0;
    CursorShape shape_ = kNormalCursor;
    std::uint64_t generation_ = 0;
    /// Once bytes() has been handed out: the cells as notice_direct_writes() last saw them.
    bool exposed_ = false;
    std::array<Cell, kScreenWidth * kScreenHeight> seen_{};
};

static_assert(sizeof(Cell) == 2, "a cell is two bytes of video memory");

/// The video memory of the running machine, for reading the screen (in tests, say): e.g.
/// `screen().at(0, 0).ch` is the character in the top left corner.
const VideoMemory& screen();

}  // namespace pickwell::console

#pragma GCC visibility pop
