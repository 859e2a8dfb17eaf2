// Drawing for dialogs and controls: runs of screen cells in one attribute, a box with its frame,
// title and shadow, the text cursor, the area under a box kept and put back, a scroll bar, and
// text wrapped into lines. Internal to the library.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pickwell/cell.h>
#include <pickwell/color.h>
#include <pickwell/menu_item.h>

#include "console/saved_glyphs.h"

namespace pickwell::modern {

std::uint8_t attribute(Color text, Color background);
// Writes code page 437 `cells` from `start`, cut at the right edge of the screen.
void put_cells(Cell start, std::string_view cells, std::uint8_t attribute);
// `cells` cut or padded with blanks to `width`.
std::string fitted(std::string_view cells, std::size_t width);

// The screen's size.
int screen_columns();
int screen_rows();

// Shows the normal text cursor at `cell`, or hides it for none.
void place_cursor(std::optional<Cell> cell);

// A box of `width` x `height` cells at `corner`: its area filled with the background, the
// frame in the margin, the title centred in the top line of the frame, the shadow.
void draw_box(Cell corner, int width, int height, const MenuStyle& style, const std::string& title);

// The cells under a box and its shadow, and the cursor, put back when it is destroyed.
class SavedArea {
  public:
    SavedArea(Cell corner, int width, int height);
    ~SavedArea();
    SavedArea(const SavedArea&) = delete;
    SavedArea& operator=(const SavedArea&) = delete;

  private:
    Cell corner_;
    int width_;
    int height_;
    std::vector<char> cells_;
    console::SavedGlyphs glyphs_;
    int cursor_shape_;
    int cursor_x_, cursor_y_;
};

// UTF-8 `text` as lines of code page 437 cells at most `width` wide: broken at line feeds and
// between words, a word wider than a line cut into pieces.
std::vector<std::string> wrapped(std::string_view text, std::size_t width);

}  // namespace pickwell::modern
