/// @file
/// A cell of the screen, as the modern layer names it.
#pragma once

#pragma GCC visibility push(default)

namespace pickwell {

/// A screen cell: column 1-80, row 1-25.
struct Cell {
    int column = 1;  ///< 1 is the leftmost column
    int row = 1;     ///< 1 is the top row
    /// Whether both coordinates are equal.
    friend bool operator==(const Cell& a, const Cell& b) {
        return a.column == b.column && a.row == b.row;
    }
    /// Whether either coordinate differs.
    friend bool operator!=(const Cell& a, const Cell& b) { return !(a == b); }
};

}  // namespace pickwell

#pragma GCC visibility pop
