// Lines scrolled through a view of some rows, as lists and texts do, and their scroll bar.
// Internal to the library.
#pragma once

#include <cstddef>
#include <cstdint>

#include <optional>

#include <pickwell/cell.h>
#include <pickwell/event.h>

namespace pickwell::modern {

// The lines that one step of the wheel scrolls.
inline constexpr long kWheelLines = 3;

// The first line shown once line `k` of `count` is in view of `rows` rows, moving as little
// as it takes from `first`.
std::size_t scrolled_to_show(std::size_t first, std::size_t k, std::size_t count, std::size_t rows);
// Where Up, Down, Page Up, Page Down, Home and End move from line `at` of `count` in a view of
// `page` rows; none for any other key. The line may lie past either end, to be held to them.
std::optional<long> line_for_key(const Key& key, long at, long page, long count);
// The first line shown after scrolling `lines` (negative up) from `first`, kept in range.
std::size_t scrolled_by(std::size_t first, long lines, std::size_t count, std::size_t rows);
// The lines that a click on row `row` of the scroll bar scrolls: one at an arrow, a page on
// the track above or below the thumb, none on the thumb.
long scroll_bar_lines(std::size_t first, std::size_t count, std::size_t rows, int row);
// Draws the scroll bar of `rows` cells down from `top`: arrows at the ends, the thumb where
// line `first` of `count` lies.
void draw_scroll_bar(Cell top, std::size_t first, std::size_t count, std::size_t rows,
                     std::uint8_t attribute);

}  // namespace pickwell::modern
