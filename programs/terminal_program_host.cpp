#include <cstdio>

#include <pickwell/install_host.h>
#include <pickwell/terminal_host.h>

#include "programs/program_host.h"

namespace programs {

bool install_host(pickwell::F10Policy f10) {
    using pickwell::console::terminal::TerminalUnavailable;
    try {
        pickwell::install_host(pickwell::console::terminal::make_terminal_host({.f10 = f10}));
    } catch (const TerminalUnavailable& unavailable) {
        std::fprintf(stderr, "%s\n", unavailable.what());
        return false;
    }
    return true;
}

}  // namespace programs
