#include <pickwell/install_host.h>

#include "hosts/web/web_host.h"
#include "programs/program_host.h"

namespace programs {

bool install_host(pickwell::F10Policy f10) {
    pickwell::install_host(std::make_unique<pickwell::console::web::WebHost>(
        pickwell::console::web::WebHostOptions{f10}));
    return true;
}

}  // namespace programs
