// The text that a program's last screen leaves on the terminal's main screen once it has ended:
// its rows as plain glyphs, without colours.
#pragma once

#include <cstddef>
#include <string>

#include <pickwell/host.h>

#include "hosts/terminal/glyph_table.h"

namespace pickwell::console::terminal {

// The most bytes last_screen_text() gives: every cell a three-byte glyph, every row a CR LF.
inline constexpr std::size_t kLastScreenBytes = kMaxScreenHeight * (3 * kMaxScreenWidth + 2);

// Sets `text` to the rows of `frame` from the first to the last that is not blank, each without
// its trailing blanks and ended by CR LF (the terminal may still be in raw mode); empty for a
// blank screen. It allocates nothing when `text` has kLastScreenBytes of room: the program may
// end because memory ran out.
void last_screen_text(const Frame& frame, const GlyphTable& glyphs, std::string& text);

}  // namespace pickwell::console::terminal
