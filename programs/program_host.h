// The host a demonstration program runs on when it asks for one of its own: the terminal host,
// and in the web build (Emscripten) the web host.
#pragma once

#include <pickwell/f10_policy.h>

namespace programs {

// Installs the host with F10 under `f10` (pickwell::install_host: a fresh machine and mouse).
void install_host(pickwell::F10Policy f10);

}  // namespace programs
