// A translation unit that includes <curses.h> first, with its macros TRUE, FALSE, OK, getch(),
// refresh(), clear(), erase(), move() and the rest, and then the modern layer, and builds a menu
// bar and a pop-up through it on the headless host. Exits with 0 when both could be made.
#include <curses.h>

#include <pickwell/headless_host.h>
#include <pickwell/install_host.h>
#include <pickwell/pickwell.h>

#include <cstdio>
#include <memory>

int main() {
    pickwell::install_host(std::make_unique<pickwell::console::HeadlessHost>());
    int chosen = 0;
    pickwell::PopupMenu popup({10, 5}, {{"Café", 0, [&] { ++chosen; }}, {"Thé", 0, {}}});
    pickwell::MenuBar bar({{"File", 0, {{"Quit", 0, [&] { ++chosen; }}}}});
    const bool ok = popup.width() == 10 && !bar.active() && TRUE == 1;
    std::puts(ok ? "curses_first: <pickwell/pickwell.h> compiles after <curses.h>"
                 : "curses_first: failed");
    return ok ? 0 : 1;
}
