#include "fulltour/fulltour.h"
#include "programs/command_line.h"
#include "programs/program_host.h"

namespace {

constexpr programs::About kAbout{
    "fulltour",
    "The full demonstration of the Pickwell text-mode menus: a menu bar (Options, Exit, Help)\n"
    "with pull-down menus that change a sample menu's frame, shadow and colours, and three help\n"
    "screens.\n"
    "\n"
    "A key ends the opening box. ALT or F10 activates the menu bar, as does a left click on it;\n"
    "hotkeys, arrows and Enter choose; Esc closes the innermost pull-down. Exit > Exit to DOS\n"
    "quits.\n"};

}  // namespace

int main(int argc, char** argv) {
    if (programs::answer_help_or_version(argc, argv, kAbout)) return 0;
    // F10 wakes the menu bar on every terminal, also on those that report ALT pressed alone,
    // and in the browser.
    if (!programs::install_host(pickwell::F10Policy::alt_always)) return 1;
    return fulltour::main();
}
