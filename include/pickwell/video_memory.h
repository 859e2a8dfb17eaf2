/// @file
/// Video memory of the colour text screen: the 32 KB at B800:0000, whose first cells (a code page
/// 437 character and an attribute, background x 16 + foreground, bit 7 blink) are the screen of
/// the text mode's size, the hardware cursor and its shape; and past them the room of the
/// terminal-sized screen, which takes up to 255x255 cells.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#pragma GCC visibility push(default)

namespace pickwell::console {

/// Columns and rows of the text screen: 80x25 (the default), 40x25, 80x43 or 80x50 in a DOS
/// mode; on the terminal-sized screen (see pickwell::console::use_terminal_screen) up to 255
/// columns and 255 rows.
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
inline constexpr int kMaxTerminalSide =
    255;  ///< the most columns or rows of the terminal-sized screen
/// The colour adapter's text memory: eight screens of 80x25, four of 80x50. It is all that DOS
/// modes have and all that a program's far pointers reach (B800:0000 to B800:7FFF).
inline constexpr std::size_t kVideoMemoryBytes = 0x8000;
/// Video memory with the terminal-sized screen's room: 128 KB, which hold 255x255 cells, the
/// 32 KB of kVideoMemoryBytes first. Past those 32 KB, memory is touched only once a screen
/// larger than 16384 cells is shown.
inline constexpr std::size_t kVideoStorageBytes = 0x20000;
static_assert(kVideoStorageBytes >= 2 * kMaxTerminalSide * kMaxTerminalSide,
              "the storage holds the largest terminal-sized screen");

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

/// What a cell of a screen that is not a DOS mode holds beyond its code page 437 byte (see
/// VideoMemory::glyph_at): 0 for nothing (the byte is the character), a code point, kWideTail
/// for the right half of a wide character, or kClusterBase + n for a character with combining
/// marks (VideoMemory::cluster).
using Glyph = char32_t;
inline constexpr Glyph kNoGlyph = 0;               ///< the cell shows its byte
inline constexpr Glyph kWideTail = 0xFFFFFFFF;     ///< the right half of a wide character
inline constexpr Glyph kClusterBase = 0x80000000;  ///< the first cluster's glyph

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

/// The 32 KB of text memory and the terminal-sized screen's room past them, the screen's size,
/// the cursor and its shape, as the PC holds them. Every screen's cells are row by row from the
/// first byte on: a DOS mode's within the 32 KB, a terminal-sized screen's up to 255x255. Tests
/// and hosts read it through pickwell::console::screen().
class VideoMemory {
  public:
    /// Cells in the 32 KB.
    static constexpr std::size_t kCells = kVideoMemoryBytes / sizeof(Cell);
    /// Cells in the whole of kVideoStorageBytes.
    static constexpr std::size_t kStorageCells = kVideoStorageBytes / sizeof(Cell);

    /// Video memory of its own, blank.
    VideoMemory();
    /// Video memory in the kVideoStorageBytes at `window`, as they are, which the caller keeps
    /// for the object's life: the PC's own pages, whose first 32 KB a program may also reach at
    /// addresses of its own. What is written there directly counts once notice_direct_writes()
    /// has seen it.
    explicit VideoMemory(std::uint8_t* window);
    VideoMemory(const VideoMemory&) = delete;
    VideoMemory& operator=(const VideoMemory&) = delete;
    /// Where the memory starts, without exposing it.
    const std::uint8_t* window() const { return reinterpret_cast<const std::uint8_t*>(cells_); }

    ScreenSize size() const { return size_; }  ///< the screen's columns and rows
    int width() const { return size_.cols; }   ///< the screen's columns
    int height() const { return size_.rows; }  ///< the screen's rows
    /// A new text mode's size; the cursor is kept on the screen. The memory stays as it was.
    void set_size(ScreenSize size);
    /// The terminal-sized screen's new size, up to 255x255: each cell keeps its column and row,
    /// cells beyond the old size are blank, the cursor is kept on the screen.
    void reshape(ScreenSize size);
    /// Every cell of the 32 KB, shown or not, set to `cell`.
    void fill_all(Cell cell);

    /// The cell at 0-based (`col`, `row`). Columns and rows are 0-based here; callers have
    /// checked them against the screen.
    const Cell& at(int col, int row) const { return cells_[index(col, row)]; }
    /// Writes the cell at 0-based (`col`, `row`). A cell given its own byte keeps its glyph
    /// (a shadow or a highlight changes only the attribute); any other byte shows itself. What
    /// a cell showed is put back with set_glyph.
    void set(int col, int row, Cell cell);
    /// Every cell of the screen, row by row from the top left.
    ScreenCells cells() const { return ScreenCells(cells_, shown_cells()); }
    /// Writes `cell` into the columns [from_col, to_col] of `row`.
    void fill_row(int row, int from_col, int to_col, Cell cell);
    /// Copies the row range [from_col, to_col] of `src_row` to `dst_row` starting at `dst_col`.
    void copy_row(int src_row, int from_col, int to_col, int dst_row, int dst_col);

    /// Writes `cell` at (`col`, `row`) showing `glyph` (a code point, or a cluster's glyph from
    /// glyph_for) instead of its byte, and a wide one's right half in the next cell (with the
    /// same byte and attribute) when `wide`; kNoGlyph shows the byte, whatever the cell showed
    /// before. Only for screens that are not a DOS mode.
    void set_glyph(int col, int row, Cell cell, Glyph glyph, bool wide);
    /// What the cell shows beyond its byte, kNoGlyph for nothing.
    Glyph glyph_at(int col, int row) const {
        return glyphs_.empty() ? kNoGlyph : glyphs_[index(col, row)];
    }
    /// The glyph of every cell of the screen, row by row; empty while no cell has one.
    const Glyph* glyphs() const { return glyphs_.empty() ? nullptr : glyphs_.data(); }
    /// The glyph for a character and its combining marks (a single code point is its own).
    Glyph glyph_for(std::u32string_view cluster);
    /// The code points that `glyph` stands for (none for kNoGlyph and kWideTail).
    std::u32string cluster(Glyph glyph) const;
    /// Every cluster's code points, in the order of their glyphs from kClusterBase on, into
    /// `into` (which keeps its storage).
    void copy_clusters(std::vector<std::u32string>& into) const { into = clusters_; }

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
    /// screen's cells count once notice_direct_writes() has seen them. A terminal-sized screen
    /// larger than 16384 cells has its further cells past them, which only this class writes.
    std::uint8_t* bytes();
    /// Takes note of what was written through bytes() since the last call: compares the cells
    /// of the screen within the 32 KB with those it saw last.
    void notice_direct_writes();

  private:
    std::size_t index(int col, int row) const {
        return static_cast<std::size_t>(row * size_.cols + col);
    }
    std::size_t shown_cells() const { return static_cast<std::size_t>(size_.cols * size_.rows); }
    // The cells of the screen that a program's direct writes reach: those within the 32 KB.
    std::size_t reachable_cells() const { return std::min(shown_cells(), kCells); }
    // Makes the glyph tables hold `cells` and at least the 32 KB's, so that a text mode set
    // without clearing them still finds its cells there.
    void make_glyph_room(std::size_t cells);

    // Cell `i` was written through this class, not by a program's direct write: video memory
    // shared with the program is compared with what was last seen to tell the two apart.
    void written_here(std::size_t i);
    // The same for the `count` cells from `first` on.
    void written_here(std::size_t first, std::size_t count);
    // Clears the glyphs of columns [from_col, to_col] of `row`, and the other half of a wide
    // character cut there, which becomes a blank.
    void clear_glyphs(int row, int from_col, int to_col);

    ScreenSize size_ = kDefaultScreenSize;
    std::unique_ptr<Cell[]> own_;
    Cell* cells_;
    std::vector<Glyph> glyphs_;  // one a cell once the first glyph is set (make_glyph_room)
    std::vector<std::u32string> clusters_;  // the clusters that glyphs from kClusterBase name
    int cursor_col_ = 0;
    int cursor_row_ = 0;
    CursorShape shape_ = kNormalCursor;
    std::uint64_t generation_ = 0;
    /// Once bytes() has been handed out: the cells within the 32 KB as notice_direct_writes()
    /// last saw them.
    bool exposed_ = false;
    std::array<Cell, kCells> seen_{};
};

static_assert(sizeof(Cell) == 2, "a cell is two bytes of video memory");

/// Fills the kVideoMemoryBytes at `window` with blank cells (a blank in light grey on black).
void blank_window(std::uint8_t* window);

/// The video memory of the running machine, for reading the screen (in tests, say): e.g.
/// `screen().at(0, 0).ch` is the character in the top left corner.
const VideoMemory& screen();

}  // namespace pickwell::console

#pragma GCC visibility pop
