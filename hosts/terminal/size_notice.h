// What the host shows for a terminal's size: the whole screen at the top left when the terminal
// has room for it, the part of it in view (screen_view.h) on a smaller terminal down to a floor,
// and below that a one-line notice in its place.
#pragma once

#include <string>

#include <pickwell/video_memory.h>

namespace pickwell::console::terminal {

struct TerminalSize {
    int cols;
    int rows;
    friend bool operator==(const TerminalSize&, const TerminalSize&) = default;
};

// The smallest view worth showing: 60 columns (three quarters of a row of 80, which the menu bar
// and the boxes of the programs need) and 16 rows, or all of a screen that is smaller.
inline constexpr TerminalSize kViewFloor{60, 16};
TerminalSize view_floor(ScreenSize screen);

// Whether every cell of the screen fits on the terminal.
bool holds_screen(TerminalSize size, ScreenSize screen);
// Whether the terminal shows the screen, whole or through a view; below the floor it shows the
// notice.
bool shows_screen(TerminalSize size, ScreenSize screen);

// The bytes that clear the terminal and put the notice on its first row: the longest of its
// wordings that fits the terminal's width, cut to it at the last.
std::string size_notice(TerminalSize size, ScreenSize screen);

}  // namespace pickwell::console::terminal
