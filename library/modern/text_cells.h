// UTF-8 text laid out in screen cells. On a DOS mode a cell is a code page 437 byte: every
// other character is one replacement cell. On a screen that is not a DOS mode (the
// terminal-sized one) a cell may show any character: a wide one takes two cells, combining
// marks stay with the character before them (text/char_width.h). Internal to the library.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <pickwell/popup_menu.h>

namespace pickwell::modern {

struct TextCell {
    std::uint8_t byte;    // the code page 437 character, or the replacement cell
    std::u32string text;  // what the cell shows instead of its byte; empty for the byte itself
    bool wide = false;    // the text takes this cell and the next, whose byte is the same
};

// Whether the screen's cells may show characters beyond code page 437.
bool unicode_screen();
// The modern layer's screen: the terminal-sized one, unless the program chose a text mode.
void take_screen();
// The cells of `text`, on a Unicode screen or on a DOS mode.
std::vector<TextCell> text_cells(std::string_view text, bool unicode);
// Shows the text of the first `count` cells of `cells`, which are on the screen from `start` on
// with their bytes written already: a cell with text shows it, every other cell its byte, whatever
// it showed before. The attribute of each cell stays as it is.
void show_cell_text(Cell start, const std::vector<TextCell>& cells, int count);
// Writes UTF-8 `text` in the `width` cells from `start` (cut, or padded with blanks; cut at the
// right edge of the screen too) in `attribute`, as a control shows its text.
void put_text(Cell start, std::string_view text, std::size_t width, std::uint8_t attribute);

}  // namespace pickwell::modern
