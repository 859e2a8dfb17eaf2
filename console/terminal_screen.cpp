#include "console/terminal_screen.h"

#include <algorithm>

#include <pickwell/terminal_screen.h>

#include "console/machine.h"
#include "console/text_mode.h"

namespace pickwell::console {
namespace {

// The font of a screen that no text mode set: the VGA's of 25 rows.
constexpr int kTerminalFontPoints = 16;

}  // namespace

void follow_display(Machine& machine) {
    if (!machine.terminal_screen()) return;
    const std::optional<ScreenSize> display = machine.host().display_size();
    if (!display) return;
    const ScreenSize size{std::clamp(display->cols, 1, kMaxTerminalSide),
                          std::clamp(display->rows, 1, kMaxTerminalSide)};
    if (size == machine.video().size()) return;
    machine.video().reshape(size);
    take_screen_size(machine, size, kTerminalFontPoints);
}

void use_terminal_screen() {
    Machine& pc = machine();
    pc.set_terminal_screen(true);
    follow_display(pc);
}

bool terminal_screen() {
    return machine().terminal_screen();
}

bool screen_chosen() {
    return machine().screen_chosen();
}

}  // namespace pickwell::console
