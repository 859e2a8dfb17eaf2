#include "programs/command_line.h"
#include "quicktour/quicktour.h"

namespace {

constexpr programs::About kAbout{
    "quicktour",
    "The quick demonstration of the Pickwell text-mode menus: after an introduction, a pop-up\n"
    "menu of four items opens again and again until Exit is chosen.\n"
    "\n"
    "Choose with Up/Down and Enter, the hotkeys 1, 2, 3 and E, or a left click; Esc leaves the\n"
    "menu without a choice.\n"};

}  // namespace

int main(int argc, char** argv) {
    if (programs::answer_help_or_version(argc, argv, kAbout)) return 0;
    return quicktour::main();
}
