#include <pickwell/screen.h>

#include <algorithm>
#include <vector>

#include <pickwell/conio.h>
#include <pickwell/menu_error.h>
#include <pickwell/text.h>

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
    text_info screen{};
    gettextinfo(&screen);
    window(1, 1, screen.screenwidth, screen.screenheight);
    textbackground(number(background));
    clrscr();
}

int draw_text(Cell start, std::string_view text, Color foreground, Color background) {
    check_background(background, "draw_text");
    const std::string cells = to_screen_text(text);
    const int count = cells_on_row(start, static_cast<int>(cells.size()));
    if (count == 0) return 0;
    const auto attribute = static_cast<char>(number(background) << 4 | number(foreground));
    std::vector<char> pairs;
    for (int k = 0; k < count; ++k) {
        pairs.push_back(cells[static_cast<std::size_t>(k)]);
        pairs.push_back(attribute);
    }
    puttext(start.column, start.row, start.column + count - 1, start.row, pairs.data());
    return count;
}

std::string screen_text(Cell start, int cells) {
    const int count = cells_on_row(start, cells);
    if (count == 0) return {};
    std::vector<char> pairs(static_cast<std::size_t>(2 * count));
    gettext(start.column, start.row, start.column + count - 1, start.row, pairs.data());
    std::string bytes;
    for (int k = 0; k < count; ++k)
        bytes += pairs[static_cast<std::size_t>(2 * k)];
    return from_screen_text(bytes);
}

void show_cursor(bool visible) {
    _setcursortype(visible ? kNormalCursor : kHiddenCursor);
}

}  // namespace pickwell
