// What the terminal should show: the 80x25 cells with the mouse pointer already drawn into them,
// and the cursor.
#pragma once

#include <array>

#include <pickwell/host.h>

namespace pickwell::console::terminal {

struct ScreenImage {
    std::array<Cell, kScreenWidth * kScreenHeight> cells{};
    CellPosition cursor{0, 0};
    CursorStyle cursor_style = CursorStyle::underline;

    const Cell& at(int col, int row) const {
        return cells[static_cast<std::size_t>(row * kScreenWidth + col)];
    }
    Cell& at(int col, int row) { return cells[static_cast<std::size_t>(row * kScreenWidth + col)]; }
    friend bool operator==(const ScreenImage&, const ScreenImage&) = default;
};

ScreenImage image_of(const Frame& frame);
// The same into an image that exists already, which saves clearing a new one.
void copy_frame(const Frame& frame, ScreenImage& image);
// Draws the pointer into the image where the PC draws it (drawn_pointer, pointer_look).
void draw_pointer(std::optional<CellPosition> at, ScreenImage& image);

}  // namespace pickwell::console::terminal
