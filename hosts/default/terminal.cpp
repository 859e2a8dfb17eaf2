// Programs and the installed library: the default host is the terminal host. It is made before
// main (by the global mouse) and may find no terminal only later, at the program's first frame
// or input query, which then ends the program with a one-line message and status 1: the program
// asked for no host of its own, so it has no handler for a TerminalUnavailable.
#include <pickwell/host.h>

#include "hosts/terminal/terminal_host.h"

namespace pickwell::console {

std::unique_ptr<Host> make_default_host() {
    using terminal::TerminalHost;
    return std::make_unique<TerminalHost>(terminal::Options{},
                                          TerminalHost::WithoutTerminal::end_program);
}

}  // namespace pickwell::console
