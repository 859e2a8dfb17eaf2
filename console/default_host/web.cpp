// Programs in a web page: the web host, with the options that the program's page asks for.
#include "console/host/web/web_host.h"

namespace pickwell::console {

std::unique_ptr<Host> make_default_host() {
    return std::make_unique<web::WebHost>(web::page_options());
}

}  // namespace pickwell::console
