// Runs the modern-layer example on the headless host: ALT with O opens the Order pull-down, D
// pops up the drinks, Down and Enter order the second one; F10, O and Q quit. Exits with 0 when
// the pull-down, the pop-up with its UTF-8 names and the order's new state were shown, 1
// otherwise.
#include <cstdio>
#include <memory>
#include <utility>

#include <pickwell/headless_host.h>
#include <pickwell/install_host.h>
#include <pickwell/pickwell.h>
#include <pickwell/scan_codes.h>

#include "cafe_menu.h"

namespace {

bool expect(bool condition, const char* what) {
    if (!condition) std::fprintf(stderr, "headless check failed: %s\n", what);
    return condition;
}

}  // namespace

int main() {
    namespace keys = pickwell::console::keys;
    auto host = std::make_unique<pickwell::console::HeadlessHost>();
    pickwell::console::HeadlessHost& script = *host;
    pickwell::install_host(std::move(host));

    bool pulldown_seen = false;
    bool popup_seen = false;
    bool order_seen = false;
    script.push(keys::alt_with('o'));
    script.checkpoint([&] { pulldown_seen = pickwell::screen_text({3, 3}, 8) == " Drinks "; });
    script.push(keys::text("d"));
    script.checkpoint([&] {
        popup_seen = pickwell::screen_text({32, 9}, 6) == " Café " &&
                     pickwell::screen_text({32, 10}, 10) == " Thé vert ";
    });
    script.push(keys::down()).push(keys::enter());
    script.checkpoint([&] {
        order_seen = pickwell::screen_text({4, 20}, 25) == "1 ordered, last: Thé vert";
    });
    script.push(keys::stroke(pickwell::console::scan::kF10)).push(keys::text("oq"));

    int status = 1;
    try {
        status = cafe_menu();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "headless check failed: %s\n", e.what());
    }
    bool ok = expect(status == 0, "exit status 0");
    ok = expect(pulldown_seen, "the Order pull-down under the bar") && ok;
    ok = expect(popup_seen, "the pop-up of drinks with their UTF-8 names") && ok;
    ok = expect(order_seen, "the order's state after the choice") && ok;
    if (ok)
        std::puts("cafe_menu: the bar, its pull-down and the pop-up worked; the order was kept.");
    return ok ? 0 : 1;
}
