/*
 * Compares terminal and screen sizes, keeping no state, and builds the text shown when the
 * terminal is too small; test and text share one floor, so the notice asks for just the size that
 * ends it.
 */
#include "hosts/terminal/size_notice.h"

#include <algorithm>
#include <array>

namespace pickwell::console::terminal {
namespace {

std::string dimensions(int cols, int rows) {
    return std::to_string(cols) + "x" + std::to_string(rows);
}

}  // namespace

// Each dimension is capped on its own: an 80x10 screen gives a floor of 60x10.
TerminalSize view_floor(ScreenSize screen) {
    return {std::min(kViewFloor.cols, screen.cols), std::min(kViewFloor.rows, screen.rows)};
}

bool holds_screen(TerminalSize size, ScreenSize screen) {
    return size.cols >= screen.cols && size.rows >= screen.rows;
}

bool shows_screen(TerminalSize size, ScreenSize screen) {
    const TerminalSize floor = view_floor(screen);
    return size.cols >= floor.cols && size.rows >= floor.rows;
}

std::string size_notice(TerminalSize size, ScreenSize screen) {
    const TerminalSize floor = view_floor(screen);
    const std::string needed = dimensions(floor.cols, floor.rows);
    const std::string now = dimensions(size.cols, size.rows);
    // Ordered longest first, since the first that fits wins: at width 20 and floor 60x16, only the
    // 16-character last one does.
    const std::array<std::string, 4> wordings{
        "Please enlarge the terminal to at least " + needed + " (now " + now + "); Ctrl-C quits.",
        "Enlarge the terminal to " + needed + " (now " + now + "); Ctrl-C quits.",
        "Enlarge to " + needed + "; Ctrl-C quits.", "Enlarge to " + needed};
    // A negative count would become a huge width once unsigned.
    const auto width = static_cast<std::size_t>(std::max(size.cols, 0));
    std::string text = needed;
    for (const std::string& wording : wordings) {
        if (wording.size() <= width) {
            text = wording;
            break;
        }
    }
    if (text.size() > width) text.resize(width);
    // Attributes are reset before the clear, which may erase in the current background colour.
    return "\x1b[0m\x1b[?25l\x1b[H\x1b[2J" + text;
}

}  // namespace pickwell::console::terminal
