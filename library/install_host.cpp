#include <pickwell/install_host.h>

#include <utility>

#include <pickwell/conio.h>
#include <pickwell/mouse.h>

#include "console/machine.h"

namespace pickwell {

void install_host(std::unique_ptr<console::Host> host) {
    console::install(std::move(host));
    _wscroll = 1;
    mouse = Mouse();
}

}  // namespace pickwell
