/*
 * Builds the byte strings that switch terminal modes on and off, and keeps the enabled ones in a
 * list. Nothing here writes to the terminal: enabling a mode records it and returns its bytes for
 * the caller to send. The list is replayed front to back and undone back to front.
 */
#include "hosts/terminal/terminal_modes.h"

#include <algorithm>

namespace pickwell::console::terminal {
namespace {

// For modes where `h` means on and `l` off: 1049 gives "\x1b[?1049h" and "\x1b[?1049l".
TerminalMode private_mode(int mode) {
    const std::string prefix = "\x1b[?" + std::to_string(mode);
    return {prefix + 'h', prefix + 'l'};
}

}  // namespace

namespace modes {

TerminalMode alternate_screen() {
    return private_mode(1049);
}
TerminalMode no_autowrap() {
    // The pair is reversed, since `l` is what this mode switches on, so private_mode() does not
    // fit.
    return {"\x1b[?7l", "\x1b[?7h"};
}
TerminalMode cursor_visibility() {
    return {"", "\x1b[?25h"};
}
TerminalMode attributes() {
    return {"", "\x1b[0m"};
}
TerminalMode mouse(int mode) {
    return private_mode(mode);
}
TerminalMode meta_sends_escape() {
    return private_mode(1036);
}
TerminalMode modify_other_keys() {
    return {"\x1b[>4;1m", "\x1b[>4m"};
}
TerminalMode kitty_keyboard(int flags) {
    // Flagged per screen, so only disable_all(true) returns its pop.
    return {"\x1b[>" + std::to_string(flags) + 'u', "\x1b[<u", true};
}
TerminalMode win32_input() {
    return private_mode(9001);
}
std::string text_area(TerminalSize size) {
    return "\x1b[8;" + std::to_string(size.rows) + ';' + std::to_string(size.cols) + 't';
}

}  // namespace modes

std::string ModeList::enable(TerminalMode mode) {
    modes_.push_back(std::move(mode));
    // Read from the list, as `mode` has been moved from.
    return modes_.back().on;
}

std::string ModeList::enable_all() const {
    std::string out;
    for (const TerminalMode& mode : modes_)
        out += mode.on;
    return out;
}

void ModeList::remove(const TerminalMode& mode) {
    const auto found = std::find(modes_.begin(), modes_.end(), mode);
    // An equal duplicate further on stays recorded; without a match nothing changes.
    if (found != modes_.end()) modes_.erase(found);
}

std::string ModeList::disable_all(bool per_screen) const {
    std::string out;
    for (auto mode = modes_.rbegin(); mode != modes_.rend(); ++mode) {
        if (mode->per_screen == per_screen) out += mode->off;
    }
    return out;
}

std::string enable_screen_modes(ModeList& modes, bool linux_console) {
    std::string bytes = modes.enable(modes::no_autowrap());
    bytes += modes.enable(modes::cursor_visibility());
    bytes += modes.enable(modes::attributes());
    for (const int mode : {1000, 1002, 1003, 1006})
        bytes += modes.enable(modes::mouse(mode));
    if (!linux_console) bytes += modes.enable(modes::modify_other_keys());
    return bytes;
}

}  // namespace pickwell::console::terminal
