// The fewest bytes that bring an xterm-compatible terminal from one screen state to another:
// the changed cells written in reading order, each reached by the shortest cursor move (or by
// writing the unchanged cells in between again), with the fewest 16-colour SGR changes and the
// glyphs' UTF-8; runs of blanks erased (ECH, EL) in the current background instead, or the
// whole screen erased first (ED); then, when the cursor is visible, a move to where it should
// stand. Cells count by their looks: a blank shows only its background and blink, so its
// foreground need not match. A wide character is written whole, its two cells at once; after
// a cell beyond code page 437 (wide, with combining marks, or any other character the PC's
// font lacks) the cursor's column is not known, as a terminal may give such a cell another
// width, so the next cell is reached by a move that names its column, as the terminal host
// does. It is the yardstick that a program's bytes for the same change are divided by.
#pragma once

#include <cstddef>

#include "bench/session/screen_state.h"

namespace bench {

// Bytes of the shortest sequence that moves the cursor from `from` to `to` (1-based) on a
// screen `cols` wide: absolute (CUP), vertical (LF, RI, CUU, CUD, VPA) then horizontal (CR, BS,
// HT, CUF, CUB, CHA), or next/previous line (CNL, CPL).
std::size_t cursor_move_bytes(VtScreen::Position from, VtScreen::Position to, int cols);
// The same from a column not known on row `from_row` (1-based): CUP, or a vertical move then
// CR or CHA, or CNL/CPL.
std::size_t unknown_column_move_bytes(int from_row, VtScreen::Position to);

// Bytes of the shortest SGR sequence that changes the pen's attributes from `from` to `to`,
// either naming what differs or resetting first; 0 when they match.
std::size_t pen_change_bytes(const VtCell& from, const VtCell& to);

std::size_t minimal_update_bytes(const ScreenState& before, const ScreenState& after);

}  // namespace bench
