/// @file
/// UTF-8 text on the PC's screen, whose cells hold code page 437 characters.
///
/// Every string given to the menus of `<pickwell/pickwell.h>` is UTF-8 and is converted this
/// way: a character that code page 437 has becomes its glyph in one cell; every other code
/// point, and every malformed byte sequence, becomes one replacement cell
/// (pickwell::kReplacementCell); combining marks and other zero-width code points are dropped.
/// Widths count cells. (The classic menus take code page 437 bytes as they are.)
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#pragma GCC visibility push(default)

namespace pickwell {

/// The cell that stands for a code point the screen cannot show: '?'.
inline constexpr char kReplacementCell = '?';

/// The cells, one code page 437 byte each, that the screen shows for UTF-8 `text`. Characters
/// that the console would take as control codes when written (bell, backspace, line feed,
/// carriage return) and U+0000 become replacement cells too.
std::string to_screen_text(std::string_view text);

/// The number of cells that UTF-8 `text` takes: the size of to_screen_text(text).
std::size_t screen_width(std::string_view text);

/// The UTF-8 text of screen cells: each byte as the glyph that the screen shows for it.
std::string from_screen_text(std::string_view cells);

}  // namespace pickwell

#pragma GCC visibility pop
