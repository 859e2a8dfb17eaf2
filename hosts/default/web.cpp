// Programs in a web page: the web host, F10 the F10 key.
#include "hosts/web/web_host.h"

namespace pickwell::console {

std::unique_ptr<Host> make_default_host() {
    return std::make_unique<web::WebHost>();
}

}  // namespace pickwell::console
