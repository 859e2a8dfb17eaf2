#include "console/host.h"
#include "console/host/terminal/terminal_host.h"

namespace console {

std::unique_ptr<Host> make_default_host() {
    return std::make_unique<terminal::TerminalHost>();
}

}  // namespace console
