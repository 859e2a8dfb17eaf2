/*
 * Converts between UTF-8 and the bytes of code page 437 that screen cells hold. text_cells() is
 * the centre of it: it gives one TextCell for each screen column, with a byte that any screen can
 * show and, on a Unicode screen, the characters to show instead where the byte falls short.
 * Writing takes two steps, the bytes first and then show_cell_text() for the glyphs, while the
 * width of a text is simply its number of cells.
 */
#include <pickwell/text.h>

#include <algorithm>
#include <cstdint>

#include <pickwell/terminal_screen.h>

#include "console/machine.h"
#include "library/modern/cells.h"
#include "library/modern/text_cells.h"
#include "text/char_width.h"
#include "text/cp437.h"
#include "text/utf8.h"

namespace pickwell {

namespace {

// Bytes that the console acts on instead of showing when a string is written: NUL ends it,
// bell, backspace, line feed and carriage return move or sound.
bool written_as_control(std::uint8_t b) {
    return b == 0 || b == '\a' || b == '\b' || b == '\n' || b == '\r';
}

bool control(char32_t c) {
    // The control codes below the space, DEL, and the second block from 0x80 to 0x9F.
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

constexpr auto kReplacement = static_cast<std::uint8_t>(kReplacementCell);

}  // namespace

namespace modern {

bool unicode_screen() {
    return console::terminal_screen();
}

void take_screen() {
    // A screen chosen earlier is kept; the terminal's is only the default.
    if (!console::screen_chosen()) console::use_terminal_screen();
}

std::vector<TextCell> text_cells(std::string_view text, bool unicode) {
    std::vector<TextCell> cells;
    // Enough for any text, as no character yields more cells than it has bytes.
    cells.reserve(text.size());
    while (!text.empty()) {
        const pickwell::text::Utf8Decoded decoded = pickwell::text::utf8_decode(text);
        if (decoded.length <= 0) {
            // A malformed sequence, or one cut short at the end, is one unknown character.
            const std::size_t bad =
                decoded.length < 0 ? static_cast<std::size_t>(-decoded.length) : text.size();
            cells.push_back({kReplacement, {}});
            text.remove_prefix(bad);
            continue;
        }
        text.remove_prefix(static_cast<std::size_t>(decoded.length));
        const char32_t c = decoded.value;
        const int width = pickwell::text::char_width(c);
        if (width == 0) {
            // A mark joins the character before it, where that can show it.
            if (!unicode || cells.empty() || control(c)) continue;
            TextCell& base = cells.back();
            // A base that its byte could show has no text yet, so it gets its own character before
            // the mark: "e" and U+0301 become one cell with the byte 'e' and both characters as
            // text.
            if (base.text.empty()) base.text = pickwell::text::cp437_to_unicode(base.byte);
            base.text += c;
            continue;
        }
        const auto byte = pickwell::text::unicode_to_cp437(c);
        // A character whose byte the console would act on falls through to the cases below: a
        // glyph on a Unicode screen, a replacement cell elsewhere.
        if (byte && !written_as_control(*byte)) {
            cells.push_back({*byte, {}});
        } else if (!unicode || control(c)) {
            cells.push_back({kReplacement, {}});
        } else {
            cells.push_back({kReplacement, std::u32string(1, c), width == 2});
            // The right half gets a cell of its own, so that the number of cells stays the number
            // of columns.
            if (width == 2) cells.push_back({kReplacement, {}});
        }
    }
    return cells;
}

void show_cell_text(Cell start, const std::vector<TextCell>& cells, int count) {
    console::VideoMemory& video = console::machine().video();
    const int row = start.row - 1;
    for (int k = 0; k < count; ++k) {
        const TextCell& cell = cells[static_cast<std::size_t>(k)];
        const int col = start.column - 1 + k;
        // Only the attribute is kept from here, so the cells must already have been written in
        // their colours.
        const console::Cell shown = video.at(col, row);
        // A wide character whose right half would be cut off stays its replacement cell.
        if (cell.text.empty() || (cell.wide && k + 1 >= count)) {
            // The byte is the character, whatever the cell showed before.
            if (video.glyph_at(col, row) != console::kNoGlyph || shown.ch != cell.byte)
                video.set_glyph(col, row, console::Cell{cell.byte, shown.attr},
                                console::kNoGlyph, false);
            continue;
        }
        video.set_glyph(col, row, shown, video.glyph_for(cell.text), cell.wide);
        // Passes over the right half, which the wide glyph covers; handled by itself it would be
        // set back to a plain replacement cell.
        if (cell.wide) ++k;
    }
}

void put_text(Cell start, std::string_view text, std::size_t width, std::uint8_t attribute) {
    const std::vector<TextCell> cells = text_cells(text, unicode_screen());
    std::string bytes;
    for (const TextCell& cell : cells)
        bytes += static_cast<char>(cell.byte);
    // The bytes go first, as the glyphs take their attribute from the cells written here.
    put_cells(start, fitted(bytes, width), attribute);
    // Glyphs stop at the end of the text, the width or the screen, whichever comes first: 10 cells
    // with a width of 8 from column 76 of 80 leave 5.
    const int room = std::min(static_cast<int>(std::min(cells.size(), width)),
                              screen_columns() - start.column + 1);
    if (room > 0 && start.column >= 1 && start.row >= 1 && start.row <= screen_rows())
        show_cell_text(start, cells, room);
}

}  // namespace modern

std::string to_screen_text(std::string_view text) {
    std::string bytes;
    for (const modern::TextCell& cell : modern::text_cells(text, modern::unicode_screen()))
        bytes += static_cast<char>(cell.byte);
    return bytes;
}

// One byte stands for one column, so the size is the width. It depends on the screen in use: a
// wide character takes two columns on a Unicode screen, but a single replacement cell on another.
std::size_t screen_width(std::string_view text) {
    return to_screen_text(text).size();
}

// Not a full inverse of to_screen_text(): what became a replacement cell there comes back as the
// replacement's character.
std::string from_screen_text(std::string_view cells) {
    std::string text;
    for (const char cell : cells)
        text += pickwell::text::utf8_encode(
            pickwell::text::cp437_to_unicode(static_cast<std::uint8_t>(cell)));
    return text;
}

}  // namespace pickwell
