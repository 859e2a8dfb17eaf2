/*
 * Works out which lines a scrolled view shows and draws its scroll bar. The functions keep no
 * state: the caller passes the first line shown, the number of lines and the rows, and stores the
 * new first line itself. Drawing and clicking find the thumb by the same calculation, so a click
 * is judged against the thumb as drawn.
 */
#include "library/modern/scrolling.h"

#include <algorithm>
#include <string>

#include <pickwell/scan_codes.h>

#include "library/modern/cells.h"

namespace pickwell::modern {

namespace {

// The furthest that a view may scroll: 10 lines in 4 rows give 6. The comparison keeps the
// unsigned subtraction from wrapping when everything fits.
std::size_t last_first(std::size_t count, std::size_t rows) {
    return count > rows ? count - rows : 0;
}

// The row of the thumb between the arrows; 0 when there is no room for one.
std::size_t thumb_row(std::size_t first, std::size_t count, std::size_t rows) {
    // Also keeps last_first() from being 0 in the division below.
    if (rows <= 2 || count <= rows) return 0;
    const std::size_t track = rows - 2;
    return 1 + std::min(first, last_first(count, rows)) * (track - 1) / last_first(count, rows);
}

}  // namespace

std::size_t scrolled_to_show(std::size_t first, std::size_t k, std::size_t count,
                             std::size_t rows) {
    if (k < first) first = k;
    if (rows > 0 && k >= first + rows) first = k - rows + 1;
    return std::min(first, last_first(count, rows));
}

std::optional<long> line_for_key(const Key& key, long at, long page, long count) {
    if (key.character != 0) return std::nullopt;
    switch (key.scan) {
        case console::scan::kUp:
            return at - 1;
        case console::scan::kDown:
            return at + 1;
        case console::scan::kPageUp:
            return at - page;
        case console::scan::kPageDown:
            return at + page;
        case console::scan::kHome:
            return 0;
        case console::scan::kEnd:
            // One past the last line; the caller holds it to the range.
            return count;
        default:
            return std::nullopt;
    }
}

std::size_t scrolled_by(std::size_t first, long lines, std::size_t count, std::size_t rows) {
    const long to = static_cast<long>(first) + lines;
    return static_cast<std::size_t>(std::clamp(to, 0L, static_cast<long>(last_first(count, rows))));
}

long scroll_bar_lines(std::size_t first, std::size_t count, std::size_t rows, int row) {
    const auto page = static_cast<long>(rows);
    if (row <= 0) return -1;
    if (static_cast<std::size_t>(row) + 1 >= rows) return 1;
    const std::size_t thumb = thumb_row(first, count, rows);
    if (static_cast<std::size_t>(row) == thumb) return 0;
    // Without a thumb its row is 0, so every row between the arrows counts as below it and asks
    // for a page down.
    return static_cast<std::size_t>(row) < thumb ? -page : page;
}

void draw_scroll_bar(Cell top, std::size_t first, std::size_t count, std::size_t rows,
                     std::uint8_t attribute) {
    std::string bar(rows, '\xB0');  // ░
    if (rows == 0) return;
    bar.front() = '\x1E';  // ▲
    bar.back() = '\x1F';   // ▼
    if (const std::size_t thumb = thumb_row(first, count, rows); thumb != 0) bar[thumb] = '\xFE';
    for (std::size_t k = 0; k < rows; ++k)
        put_cells(Cell{top.column, top.row + static_cast<int>(k)}, bar.substr(k, 1), attribute);
}

}  // namespace pickwell::modern
