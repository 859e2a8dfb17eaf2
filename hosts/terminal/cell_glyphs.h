// The text of cells that show a character beyond code page 437 (VideoMemory::set_glyph), as the
// terminal is sent it.
#pragma once

#include <string>
#include <string_view>

#include "hosts/terminal/screen_image.h"

namespace pickwell::console::terminal {

// Appends what shows the glyph of the cell at `index` of `image`: its characters in UTF-8, or on
// a terminal that is not UTF-8 a '?' for each cell it takes. The right half of a wide character
// is nothing.
void append_glyph(std::string& out, const ScreenImage& image, std::size_t index, bool utf8);

// Appends a glyph's code points in UTF-8, each that is not printable (text::printable) as '?',
// so that a cell can never move the cursor by itself.
void append_glyph_text(std::string& out, std::u32string_view code_points);

}  // namespace pickwell::console::terminal
