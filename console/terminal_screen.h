// The terminal-sized screen's following of the host's display size.
#pragma once

namespace pickwell::console {

class Machine;

// On the terminal-sized screen, takes the host's display size if it has changed.
void follow_display(Machine& machine);

}  // namespace pickwell::console
