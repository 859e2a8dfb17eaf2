/// @file
/// What Ctrl-C does on a host that reads it from a terminal.
#pragma once

#pragma GCC visibility push(default)

namespace pickwell::console {

/// Whether Ctrl-C ends the program (status 130, the terminal given back), as it does unless a
/// program asks otherwise, or is the Ctrl+C key (character 3) that the program reads. Hosts
/// without a terminal always deliver it as the key.
bool ctrl_c_ends_program();
/// Makes Ctrl-C end the program (true) or reach it as the key (false); takes effect at once,
/// from any thread.
void set_ctrl_c_ends_program(bool ends);

}  // namespace pickwell::console

#pragma GCC visibility pop
