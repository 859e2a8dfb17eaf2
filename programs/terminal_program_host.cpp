#include <pickwell/install_host.h>
#include <pickwell/terminal_host.h>

#include "programs/program_host.h"

namespace programs {

void install_host(pickwell::F10Policy f10) {
    pickwell::install_host(pickwell::console::terminal::make_terminal_host({.f10 = f10}));
}

}  // namespace programs
