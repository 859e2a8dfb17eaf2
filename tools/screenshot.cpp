// Takes one picture of a program's screen: runs a named scene on the headless host and, once
// the program waits with the scene's screen showing, writes it as SVG and ends the process.
// A program's static state cannot be set back, so every picture needs a process of its own.
//
//   screenshot SCENE FILE.svg    one picture
//   screenshot --list            the names of the scenes, one a line
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include <pickwell/classic.h>
#include <pickwell/headless_host.h>
#include <pickwell/install_host.h>

#include "console/machine.h"
#include "tools/scenes.h"
#include "tools/screen_svg.h"

namespace {

std::optional<pickwell::console::CellPosition> shown_pointer(pickwell::console::Machine& pc) {
    const pickwell::console::MouseDriver& driver = pc.mouse_driver();
    if (!driver.pointer_shown()) return std::nullopt;
    return pickwell::console::CellPosition{driver.pointer_col(), driver.pointer_row()};
}

// Runs inside the program's wait for input; the program's own exit paths are not taken.
[[noreturn]] void save_and_exit(const std::string& path) {
    pickwell::console::Machine& pc = pickwell::console::machine();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << tools::screen_svg(pc.video(), shown_pointer(pc));
    file.close();
    if (!file) {
        std::perror(path.c_str());
        _exit(1);
    }
    _exit(0);
}

int take_picture(const tools::Scene& scene, const std::string& path) {
    auto host = std::make_unique<pickwell::console::HeadlessHost>();
    pickwell::console::HeadlessHost& headless = *host;
    pickwell::install_host(std::move(host));
    headless.push(scene.events());
    headless.checkpoint([path] { save_and_exit(path); });
    scene.program();
    std::fprintf(stderr, "screenshot: %.*s ended before its screen was reached\n",
                 static_cast<int>(scene.name.size()), scene.name.data());
    return 1;
}

int usage() {
    std::fputs("usage: screenshot SCENE FILE.svg | screenshot --list\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--list") {
        for (const tools::Scene& scene : tools::scenes())
            std::printf("%.*s\n", static_cast<int>(scene.name.size()), scene.name.data());
        return 0;
    }
    if (argc != 3) return usage();
    const tools::Scene* scene = tools::find_scene(argv[1]);
    if (!scene) {
        std::fprintf(stderr, "screenshot: no scene called %s\n", argv[1]);
        return usage();
    }
    return take_picture(*scene, argv[2]);
}
