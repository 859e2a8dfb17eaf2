// The text that a program's last screen leaves on the terminal's main screen once it has ended:
// its rows as plain glyphs, without colours.
#pragma once

#include <cstddef>
#include <string>

#include <pickwell/host.h>

#include "hosts/terminal/glyph_table.h"

namespace pickwell::console::terminal {

// The most bytes that one cell gives on a UTF-8 terminal: a character beyond code page 437 and
// its combining marks (twice as many for a wide one); marks beyond that are left out. A code page
// 437 character takes three at most.
inline constexpr std::size_t kLastScreenCellBytes = 8;
// The most bytes last_screen_text() gives: every cell of the largest screen at its most, every
// row a CR LF.
inline constexpr std::size_t kLastScreenBytes =
    kMaxTerminalSide * (kLastScreenCellBytes * kMaxTerminalSide + 2);

// Sets `text` to the rows of `frame` from the first to the last that is not blank, each without
// its trailing blanks and ended by CR LF (the terminal may still be in raw mode); empty for a
// blank screen. A cell beyond code page 437 gives its characters in UTF-8 (a wide one once, a
// character with its marks whole) where `glyphs` are UTF-8, else its code page 437 byte's
// stand-in, as the screen shows it. It allocates nothing when `text` has kLastScreenBytes of room
// (and no character has more than two combining marks): the program may end because memory ran
// out.
void last_screen_text(const Frame& frame, const GlyphTable& glyphs, std::string& text);

}  // namespace pickwell::console::terminal
