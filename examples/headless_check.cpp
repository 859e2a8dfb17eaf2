// Runs the example on the headless host, as a test of a menu program would: a script of keys
// chooses the second item, and the screen is read back while the program waits for a key.
// Exits with 0 when the program showed its menu and the right report, 1 otherwise.
#include <cstdio>
#include <memory>
#include <string>

#include <pickwell/classic.h>
#include <pickwell/headless_host.h>
#include <pickwell/install_host.h>

#include <pickwell/video_memory.h>
#include "fruit_menu.h"

namespace {

std::string row_text(int row, int from, int to) {
    std::string text;
    for (int col = from; col <= to; ++col)
        text += static_cast<char>(pickwell::console::screen().at(col - 1, row - 1).ch);
    return text;
}

bool expect(bool condition, const char* what) {
    if (!condition) std::fprintf(stderr, "headless check failed: %s\n", what);
    return condition;
}

}  // namespace

int main() {
    auto host = std::make_unique<pickwell::console::HeadlessHost>();
    pickwell::console::HeadlessHost& script = *host;
    pickwell::install_host(std::move(host));

    bool menu_seen = false;
    bool report_seen = false;
    script.checkpoint([&] { menu_seen = row_text(8, 36, 43) == " Banana "; });
    script.push(pickwell::console::keys::down()).push(pickwell::console::keys::enter());
    script.checkpoint([&] {
        report_seen =
            row_text(17, 4, 25) == "You picked the banana." && row_text(8, 36, 43) != " Banana ";
    });
    script.push(pickwell::console::keys::text(" "));

    int status = 1;
    try {
        status = fruit_menu();
    } catch (const pickwell::console::ScriptExhausted& e) {
        std::fprintf(stderr, "headless check failed: %s\n", e.what());
    }
    bool ok = expect(status == 0, "exit status 0");
    ok = expect(menu_seen, "the menu over the text") && ok;
    ok = expect(report_seen, "the report of the choice, with the menu gone") && ok;
    if (ok) std::puts("fruit_menu: the menu opened, the choice was reported, the program ended.");
    return ok ? 0 : 1;
}
