// The host a demonstration program runs on when it asks for one of its own: the terminal host,
// and in the web build (Emscripten) the web host.
#pragma once

#include <pickwell/f10_policy.h>

namespace programs {

// Installs the host with F10 under `f10` (pickwell::install_host: a fresh machine and mouse).
// Without a terminal to run on, writes the one line that says so to standard error and returns
// false.
bool install_host(pickwell::F10Policy f10);

}  // namespace programs
