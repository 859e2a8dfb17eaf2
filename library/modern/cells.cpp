/*
 * Draws on the text screen for dialogs and controls, as pairs of a character byte and an attribute
 * byte handed to conio. Positions are absolute screen cells, and the screen's size is asked for
 * anew at each use, so a resized screen is respected. draw_box() builds on put_cells() for the
 * fill, frame and title, and darkens the shadow in place. A SavedArea has to be made before the
 * box is drawn, because its destructor puts back what it read when it was made.
 */
#include "library/modern/cells.h"

#include <algorithm>

#include <pickwell/conio.h>
#include <pickwell/text.h>
#include <pickwell/txmenu.h>

namespace pickwell::modern {

namespace {

constexpr int kHiddenCursor = 0;
constexpr int kNormalCursor = 2;
constexpr std::uint8_t kShadowAttribute = 8;  // dark gray on black, as menus cast it

struct Frame {
    char top_left, horizontal, top_right, vertical, bottom_left, bottom_right;
};

constexpr Frame kFrames[3] = {
    {' ', ' ', ' ', ' ', ' ', ' '},
    {'\xDA', '\xC4', '\xBF', '\xB3', '\xC0', '\xD9'},
    {'\xC9', '\xCD', '\xBB', '\xBA', '\xC8', '\xBC'},
};

text_info screen_info() {
    text_info info{};
    gettextinfo(&info);
    return info;
}

}  // namespace

std::uint8_t attribute(Color text, Color background) {
    // The background goes in the upper four bits and the text in the lower four: text 15 on
    // background 1 gives 0x1F.
    return static_cast<std::uint8_t>(static_cast<int>(background) << 4 | static_cast<int>(text));
}

void put_cells(Cell start, std::string_view cells, std::uint8_t attribute) {
    // Cells from the start to the right edge, both included: column 78 of 80 leaves room for 3. A
    // start left of the screen drops the whole run instead of cutting it.
    const int room = screen_columns() - start.column + 1;
    const int count = std::min(static_cast<int>(cells.size()), room);
    if (count <= 0 || start.column < 1 || start.row < 1 || start.row > screen_rows()) return;
    std::vector<char> pairs;
    pairs.reserve(static_cast<std::size_t>(2 * count));
    for (int k = 0; k < count; ++k) {
        pairs.push_back(cells[static_cast<std::size_t>(k)]);
        pairs.push_back(static_cast<char>(attribute));
    }
    puttext(start.column, start.row, start.column + count - 1, start.row, pairs.data());
}

std::string fitted(std::string_view cells, std::size_t width) {
    std::string out(cells.substr(0, width));
    out.resize(width, ' ');
    return out;
}

int screen_columns() {
    return screen_info().screenwidth;
}

int screen_rows() {
    return screen_info().screenheight;
}

void place_cursor(std::optional<Cell> cell) {
    if (!cell) {
        _setcursortype(kHiddenCursor);
        return;
    }
    const text_info info = screen_info();
    // gotoxy() counts from the corner of the current window, so the screen cell is converted:
    // column 12 in a window that begins at column 5 becomes 8.
    gotoxy(cell->column - info.winleft + 1, cell->row - info.wintop + 1);
    _setcursortype(kNormalCursor);
}

void draw_box(Cell corner, int width, int height, const MenuStyle& style,
              const std::string& title) {
    const ColorScheme& c = style.colors;
    const std::uint8_t fill = attribute(c.text, c.background);
    const std::uint8_t line = attribute(c.border, c.background);
    for (int row = 0; row < height; ++row)
        put_cells(Cell{corner.column, corner.row + row}, std::string(width, ' '), fill);
    if (style.margin > 0 && style.border != Border::none) {
        const Frame& f = kFrames[static_cast<int>(style.border)];
        // The line runs in the innermost margin column. A box at column 10, 20 wide with margin 2,
        // has its verticals in columns 11 and 28, with 16 cells between them.
        const int left = corner.column + style.margin - 1;
        const int inner = width - 2 * style.margin;
        put_cells(Cell{left, corner.row},
                  f.top_left + std::string(inner, f.horizontal) + f.top_right, line);
        put_cells(Cell{left, corner.row + height - 1},
                  f.bottom_left + std::string(inner, f.horizontal) + f.bottom_right, line);
        for (int row = 1; row + 1 < height; ++row) {
            put_cells(Cell{left, corner.row + row}, std::string(1, f.vertical), line);
            put_cells(Cell{left + inner + 1, corner.row + row}, std::string(1, f.vertical), line);
        }
    }
    if (!title.empty()) {
        const std::string cells = " " + to_screen_text(title) + " ";
        // Centred over the frame line drawn before it: a title of 4 cells becomes 6 with its
        // blanks and starts 7 columns into a box of 20. One that is too long starts at the corner
        // and is cut to the width.
        const int column =
            corner.column + std::max(0, (width - static_cast<int>(cells.size())) / 2);
        put_cells(Cell{column, corner.row}, cells.substr(0, static_cast<std::size_t>(width)), fill);
    }
    if (!style.shadow) return;
    // The cells to the right and below keep their characters, darkened.
    std::vector<char> shade(static_cast<std::size_t>(2 * (width + 2)));
    const auto darken = [&](int left, int top, int right, int bottom) {
        // Both edges are inclusive. The buffer is resized for each band, since a tall right band
        // can need more than its first size.
        const std::size_t cells = static_cast<std::size_t>((right - left + 1) * (bottom - top + 1));
        shade.resize(2 * cells);
        gettext(left, top, right, bottom, shade.data());
        for (std::size_t k = 0; k < cells; ++k)
            shade[2 * k + 1] = static_cast<char>(kShadowAttribute);
        puttext(left, top, right, bottom, shade.data());
    };
    const int right = corner.column + width - 1, bottom = corner.row + height - 1;
    // The two bands meet without overlapping. For a box at column 10, row 5, of 20x6 cells, the
    // right band covers columns 30-31 in rows 6-11 and the bottom band columns 12-29 in row 11.
    darken(right + 1, corner.row + 1, right + 2, bottom + 1);
    darken(corner.column + 2, bottom + 1, right, bottom + 1);
}

SavedArea::SavedArea(Cell corner, int width, int height)
    : corner_(corner),
      width_(width),
      height_(height),
      cells_(static_cast<std::size_t>(2 * width * height)),
      glyphs_(corner.column, corner.row, corner.column + width - 1, corner.row + height - 1),
      cursor_shape_(cursortype()),
      cursor_x_(wherex()),
      cursor_y_(wherey()) {
    gettext(corner.column, corner.row, corner.column + width - 1, corner.row + height - 1,
            cells_.data());
}

// Areas that overlap must be destroyed in the reverse order of their making, or an older picture
// is covered by a newer one. The cursor position is relative to the window, so it returns to the
// same cell only under the same window.
SavedArea::~SavedArea() {
    puttext(corner_.column, corner_.row, corner_.column + width_ - 1, corner_.row + height_ - 1,
            cells_.data());
    glyphs_.restore();
    gotoxy(cursor_x_, cursor_y_);
    if (cursor_shape_ >= 0) _setcursortype(cursor_shape_);
}

// Fills lines greedily: "one two three" at width 7 gives "one two" and "three". Blanks at the
// start of a paragraph are dropped, while double blanks inside a line stay. Empty text gives one
// empty line, and width 0 gives none, which also keeps the cutting loop below from running
// forever.
std::vector<std::string> wrapped(std::string_view text, std::size_t width) {
    std::vector<std::string> lines;
    if (width == 0) return lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        // On the last paragraph `end` is npos, and the oversized length is cut by substr() to what
        // remains.
        const std::string cells = to_screen_text(text.substr(start, end - start));
        std::string line;
        std::size_t k = 0;
        while (k < cells.size()) {
            const std::size_t word_end = std::min(cells.find(' ', k), cells.size());
            const std::string word = cells.substr(k, word_end - k);
            if (!line.empty() && line.size() + 1 + word.size() > width) {
                lines.push_back(line);
                line.clear();
            }
            if (!line.empty()) line += ' ';
            line += word;
            // A word longer than a line goes on in pieces.
            while (line.size() > width) {
                // Eight letters at width 3 become pieces of 3, 3 and 2; the last piece stays in
                // `line`, so the next word can join it.
                lines.push_back(line.substr(0, width));
                line.erase(0, width);
            }
            k = word_end + 1;
        }
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace pickwell::modern
