// Runs fulltour or quicktour on the headless host with a script read from standard input and
// prints the screen at each checkpoint: what the browser tests compare the page with, cell for
// cell. One step a line:
//
//   text CHARACTERS     each character's key, as the US layout types it
//   key NAME            a key stroke: enter, esc, up, down, left, right, f10
//   alt                 ALT pressed and released alone
//   move COL ROW        the pointer moved to the cell (1-based)
//   click COL ROW       a left press and release at the cell
//   screen              prints "screen", 25 rows of text, 25 rows of attributes in hex
//
// At the end of the script it prints "waiting"; when the program ends, its last screen and
// "exit STATUS".
#include <cstdio>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include <pickwell/headless_host.h>
#include <pickwell/install_host.h>
#include <pickwell/scan_codes.h>

#include "console/machine.h"
#include "fulltour/fulltour.h"
#include "quicktour/quicktour.h"
#include "text/cp437.h"
#include "text/utf8.h"

namespace {

namespace console = pickwell::console;
using console::InputEvent;
namespace keys = console::keys;
namespace clicks = console::clicks;

void print_screen() {
    const console::VideoMemory& video = console::machine().video();
    std::string out = "screen\n";
    for (int row = 0; row < video.height(); ++row) {
        for (int col = 0; col < video.width(); ++col)
            out += pickwell::text::utf8_encode(
                pickwell::text::cp437_to_unicode(video.at(col, row).ch));
        out += '\n';
    }
    for (int row = 0; row < video.height(); ++row) {
        for (int col = 0; col < video.width(); ++col) {
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02x", video.at(col, row).attr);
            out += hex;
        }
        out += '\n';
    }
    std::fputs(out.c_str(), stdout);
    std::fflush(stdout);
}

std::vector<InputEvent> key_named(const std::string& name) {
    static const std::map<std::string, std::uint8_t> kKeys{
        {"enter", console::scan::kEnter}, {"esc", console::scan::kEsc},
        {"up", console::scan::kUp},       {"down", console::scan::kDown},
        {"left", console::scan::kLeft},   {"right", console::scan::kRight},
        {"f10", console::scan::kF10},
    };
    const auto it = kKeys.find(name);
    if (it == kKeys.end()) throw std::runtime_error("no key called " + name);
    return keys::stroke(it->second);
}

// Adds one step of the script to the host.
void add_step(console::HeadlessHost& host, const std::string& line) {
    std::istringstream words(line);
    std::string step;
    words >> step;
    int col = 0, row = 0;
    if (step == "text") {
        host.push(keys::text(line.substr(line.find(' ') + 1)));
    } else if (step == "key") {
        std::string name;
        words >> name;
        host.push(key_named(name));
    } else if (step == "alt") {
        host.push(keys::alt_tap());
    } else if (step == "move" && words >> col >> row) {
        host.push(clicks::move_to(col, row));
    } else if (step == "click" && words >> col >> row) {
        host.push(clicks::at(col, row));
    } else if (step == "screen") {
        host.checkpoint(print_screen);
    } else if (!step.empty()) {
        throw std::runtime_error("not a step: " + line);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string program = argc == 2 ? argv[1] : "";
    if (program != "fulltour" && program != "quicktour") {
        std::fputs("usage: headless_screens fulltour|quicktour < SCRIPT\n", stderr);
        return 2;
    }
    auto owned = std::make_unique<console::HeadlessHost>();
    console::HeadlessHost& host = *owned;
    pickwell::install_host(std::move(owned));
    try {
        for (std::string line; std::getline(std::cin, line);)
            add_step(host, line);
        const int status = program == "fulltour" ? fulltour::main() : quicktour::main();
        print_screen();  // what the program left behind
        std::printf("exit %d\n", status);
    } catch (const console::ScriptExhausted&) {
        std::puts("waiting");
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "headless_screens: %s\n", e.what());
        return 2;
    }
    return 0;
}
