// The shortest byte string that moves the terminal's cursor from where it is to a cell.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pickwell::console::terminal {

// Where the terminal's cursor is, as far as the host knows. The column is unknown after a cell
// was written in the last column: the cursor stays there on a terminal of 80 columns and moves
// on to column 81 on a wider one.
struct TerminalCursor {
    std::optional<int> col;  // 0-based
    std::optional<int> row;  // 0-based
    friend bool operator==(const TerminalCursor&, const TerminalCursor&) = default;
};

// A rewrite is taken only when it is shorter than a forward move (CUF), which takes at most five
// bytes on a screen of fewer than 100 columns: a longer one need not be offered.
inline constexpr std::size_t kLongestUsefulRewrite = 4;

// Appends the bytes that take the cursor from `from` to (`col`, `row`), choosing the shortest of
// an absolute move (CUP), a vertical move (LF, RI, CUU, CUD, VPA) followed by a horizontal one
// (CR, BS, CUF, CUB, CHA) and rewriting the cells in between. `rewrite` holds the bytes that
// redraw the cells of the target row from `from.col` up to `col`, when the caller can offer them
// (all in the current attributes); it is empty when it cannot.
void append_cursor_move(std::string& out, TerminalCursor from, int col, int row,
                        std::optional<std::string_view> rewrite = std::nullopt);

}  // namespace pickwell::console::terminal
