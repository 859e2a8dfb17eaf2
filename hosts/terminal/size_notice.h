// What the host shows for a terminal's size: the screen at the top left when the terminal has
// room for 80x25, otherwise a one-line notice in its place.
#pragma once

#include <string>

namespace pickwell::console::terminal {

struct TerminalSize {
    int cols;
    int rows;
    friend bool operator==(const TerminalSize&, const TerminalSize&) = default;
};

bool fits_screen(TerminalSize size);

// The bytes that clear the terminal and put the notice on its first line, cut to its width.
std::string size_notice(TerminalSize size);

}  // namespace pickwell::console::terminal
