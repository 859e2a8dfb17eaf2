// A program whose own global names are those of the DOS-era API: it declares LEFT, item, window
// and getch itself, then uses Pickwell's menu through qualified names. Pickwell puts nothing into
// the global namespace, so both live side by side. Runs a menu on the headless host; exits with 0
// when the choice and the program's own names come out right.
#include <cstdio>

enum Side { LEFT, RIGHT };
struct item {
    int weight;
};
int window(int n) {
    return 2 * n;
}
int getch() {
    return 'x';
}

#include <memory>
#include <utility>

#include <pickwell/headless_host.h>
#include <pickwell/install_host.h>
#include <pickwell/txmenu.h>

namespace {

pickwell::item choices[] = {{" Left ", 'L', pickwell::FALSE}, {" Right ", 'R', pickwell::FALSE}};
pickwell::txmenu sidemenu(30, 8, 2, choices, pickwell::VERT, nullptr);

}  // namespace

int main() {
    auto host = std::make_unique<pickwell::console::HeadlessHost>();
    pickwell::console::HeadlessHost& script = *host;
    pickwell::install_host(std::move(host));
    script.push(pickwell::console::keys::down()).push(pickwell::console::keys::enter());

    sidemenu.initialize();
    sidemenu.open();
    const char chosen = sidemenu.getoption();
    sidemenu.close();

    const item own{3};
    const bool ok = chosen == 'R' && LEFT == 0 && RIGHT == 1 && window(own.weight) == 6 &&
                    getch() == 'x' && !sidemenu.isopened();
    std::puts(ok ? "namespace_check: the program's own names and Pickwell's live side by side"
                 : "namespace_check: failed");
    return ok ? 0 : 1;
}
