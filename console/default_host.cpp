#include "console/host.h"
#include "console/host/headless_host.h"

namespace console {

// Until the terminal host exists, programs run on an empty headless script.
std::unique_ptr<Host> make_default_host() { return std::make_unique<HeadlessHost>(); }

}  // namespace console
