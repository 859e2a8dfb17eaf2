#include "hosts/terminal/size_notice.h"

#include <pickwell/video_memory.h>

namespace pickwell::console::terminal {

bool fits_screen(TerminalSize size) {
    return size.cols >= kScreenWidth && size.rows >= kScreenHeight;
}

std::string size_notice(TerminalSize size) {
    std::string text = "Please enlarge the terminal to 80x25 (now " + std::to_string(size.cols) +
                       "x" + std::to_string(size.rows) + "); Ctrl-C quits.";
    if (static_cast<int>(text.size()) > size.cols) text.resize(static_cast<std::size_t>(size.cols));
    return "\x1b[0m\x1b[?25l\x1b[H\x1b[2J" + text;
}

}  // namespace pickwell::console::terminal
