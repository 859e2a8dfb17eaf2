// Programs and the installed library: the default host is the terminal host.
#include <pickwell/host.h>
#include <pickwell/terminal_host.h>

namespace pickwell::console {

std::unique_ptr<Host> make_default_host() {
    return terminal::make_terminal_host();
}

}  // namespace pickwell::console
