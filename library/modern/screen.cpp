#include <pickwell/screen.h>

#include <algorithm>
#include <vector>

#include <pickwell/conio.h>
#include <pickwell/menu_error.h>
#include <pickwell/text.h>
#include <pickwell/video_memory.h>

#include "library/modern/text_cells.h"
#include "text/utf8.h"

namespace pickwell {

namespace {

constexpr int kHiddenCursor = 0;
constexpr int kNormalCursor = 2;

int number(Color c) {
    return static_cast<int>(c);
}

// The number of the `wanted` cells from `start` on that lie on the screen's row.
int cells_on_row(Cell start, int wanted) {
    text_info screen{};
    gettextinfo(&screen);
    if (start.row < 1 || start.row > screen.screenheight || start.column < 1) return 0;
    return std::max(0, std::min(wanted, screen.screenwidth - start.column + 1));
}

const char* name_of(Color c) {
    constexpr const char* kNames[] = {
        "black",     "blue",          "green",     "cyan",       "red",         "magenta",
        "brown",     "light_gray",    "dark_gray", "light_blue", "light_green", "light_cyan",
        "light_red", "light_magenta", "yellow",    "white",
    };
    return kNames[number(c) & 15];
}

// The screen's attribute byte gives a background only 3 bits: a light one would set the blink
// bit instead, so it is refused, as a menu's is.
void check_background(Color background, const char* where) {
    if (is_background_color(background)) return;
    throw MenuError(MenuProblem::light_background,
                    std::string(where) + ": Color::" + name_of(background) +
                        " is not a background colour; those are the first eight (black to "
                        "light_gray)");
}

}  // namespace

void fill_screen(Color background) {
    check_background(background, "fill_screen");
    modern::take_screen();
    text_info screen{};
    gettextinfo(&screen);
    window(1, 1, screen.screenwidth, screen.screenheight);
    textbackground(number(background));
    clrscr();
}

int draw_text(Cell start, std::string_view text, Color foreground, Color background) {
    check_background(background, "draw_text");
    modern::take_screen();
    const std::vector<modern::TextCell> cells = modern::text_cells(text, modern::unicode_screen());
    const int count = cells_on_row(start, static_cast<int>(cells.size()));
    if (count == 0) return 0;
    const auto attribute = static_cast<char>(number(background) << 4 | number(foreground));
    std::vector<char> pairs;
    for (int k = 0; k < count; ++k) {
        pairs.push_back(static_cast<char>(cells[static_cast<std::size_t>(k)].byte));
        pairs.push_back(attribute);
    }
    puttext(start.column, start.row, start.column + count - 1, start.row, pairs.data());
    modern::show_cell_text(start, cells, count);
    return count;
}

std::string screen_text(Cell start, int cells) {
    const int count = cells_on_row(start, cells);
    if (count == 0) return {};
    std::vector<char> pairs(static_cast<std::size_t>(2 * count));
    gettext(start.column, start.row, start.column + count - 1, start.row, pairs.data());
    const console::VideoMemory& video = console::screen();
    std::string text;
    for (int k = 0; k < count; ++k) {
        const console::Glyph glyph = video.glyph_at(start.column - 1 + k, start.row - 1);
        if (glyph == console::kNoGlyph)
            text += from_screen_text(std::string(1, pairs[static_cast<std::size_t>(2 * k)]));
        for (const char32_t c : video.cluster(glyph))
            text += pickwell::text::utf8_encode(c);
    }
    return text;
}

Cell last_cell() {
    modern::take_screen();
    text_info screen{};
    gettextinfo(&screen);
    return Cell{screen.screenwidth, screen.screenheight};
}

void show_cursor(bool visible) {
    _setcursortype(visible ? kNormalCursor : kHiddenCursor);
}

}  // namespace pickwell
