// ASCII stand-ins for the glyphs of code page 437, for terminals that cannot show UTF-8. The
// glyphs themselves are the PC's (text/cp437.h).
#pragma once

#include <cstdint>

namespace pickwell::console::terminal {

// A printable ASCII character that resembles the glyph of `b`, for terminals that cannot show
// UTF-8: box lines become + - |, shades become # and the like; never a control byte.
char ascii_stand_in(std::uint8_t b);

}  // namespace pickwell::console::terminal
