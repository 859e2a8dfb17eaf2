// The tests: the default host is a headless host with an empty script, so a test that forgets to
// install its own fails with ScriptExhausted instead of reaching for a terminal.
#include <pickwell/headless_host.h>
#include <pickwell/host.h>

namespace pickwell::console {

std::unique_ptr<Host> make_default_host() {
    return std::make_unique<HeadlessHost>();
}

}  // namespace pickwell::console
