// Whether the terminal fills erased cells with the current background colour, decided from
// TERM and the environment alone, with no terminal database.
#pragma once

#include <string_view>

namespace pickwell::console::terminal {

// False for TERM `screen`, `screen.NAME` and `screen-NAME` (but not the `-bce` variants, which
// name the capability) outside tmux: that multiplexer erases in the default colours unless its
// user switches the capability on. tmux itself, which may present the same TERM, and every
// other terminal have it.
bool erases_in_background_colour(std::string_view term, bool inside_tmux);
// The same for this process: TERM, and TMUX set for inside tmux.
bool erases_in_background_colour();

}  // namespace pickwell::console::terminal
