/// @file
/// Text on the screen outside menus, in UTF-8 and named colours.
#pragma once

#include <string>
#include <string_view>

#include <pickwell/color.h>
#include <pickwell/popup_menu.h>

#pragma GCC visibility push(default)

namespace pickwell {

/// Fills the whole screen with blanks on `background` and puts the cursor in the top left
/// corner. Throws pickwell::MenuError when `background` is not a background colour (see
/// pickwell::is_background_color), as a menu given one does.
void fill_screen(Color background);

/// Writes UTF-8 `text` from `start` on, converted as pickwell::to_screen_text does, in `text`
/// colour on `background`; what passes the right edge of the screen is cut off. Returns the
/// number of cells written. Throws pickwell::MenuError, and writes nothing, when `background`
/// is not a background colour: on the PC's screen a light one would make the text blink.
int draw_text(Cell start, std::string_view text, Color foreground, Color background);

/// The UTF-8 text of `cells` cells from `start` on, as the screen shows them.
std::string screen_text(Cell start, int cells);

/// The screen's bottom right cell: its column is the number of columns, its row the number of
/// rows. The modern layer's screen is as large as the terminal (see
/// pickwell::console::use_terminal_screen), so this may change; pickwell::Resize says when.
Cell last_cell();

/// Shows the text cursor (the normal underline) or hides it.
void show_cursor(bool visible);

}  // namespace pickwell

#pragma GCC visibility pop
