#include "console/host/terminal/cursor_motion.h"

#include <initializer_list>

namespace console::terminal {
namespace {

std::string csi(int n, char final) {
    return "\x1b[" + (n == 1 ? std::string() : std::to_string(n)) + final;
}

const std::string& shortest(std::initializer_list<const std::string*> options) {
    const std::string* best = *options.begin();
    for (const std::string* option : options) {
        if (option->size() < best->size()) best = option;
    }
    return *best;
}

std::string absolute(int col, int row) {
    if (col == 0 && row == 0) return "\x1b[H";
    std::string out = "\x1b[" + std::to_string(row + 1);
    if (col != 0) out += ";" + std::to_string(col + 1);
    return out + 'H';
}

// The caller has checked that both rows are known. The target row never lies below the
// screen, so a line feed never scrolls.
std::string vertical(int from, int to) {
    if (from == to) return "";
    const std::string line_position = csi(to + 1, 'd');
    if (to > from) {
        const std::string down = to - from == 1 ? "\n" : csi(to - from, 'B');
        return shortest({&down, &line_position});
    }
    const std::string up = csi(from - to, 'A');
    return shortest({&up, &line_position});
}

std::string horizontal(std::optional<int> from, int to, std::optional<std::string_view> rewrite) {
    if (from == to) return "";
    if (to == 0) return "\r";
    const std::string column = csi(to + 1, 'G');
    if (!from) return column;
    if (to > *from) {
        const std::string forward = csi(to - *from, 'C');
        const std::string through = rewrite ? std::string(*rewrite) : forward;
        return shortest({&forward, &column, &through});
    }
    const std::string back = *from - to == 1 ? "\b" : csi(*from - to, 'D');
    return shortest({&back, &column});
}

}  // namespace

std::string move_cursor(TerminalCursor from, int col, int row,
                        std::optional<std::string_view> rewrite) {
    const std::string cup = absolute(col, row);
    if (!from.row) return cup;
    const std::string relative = vertical(*from.row, row) + horizontal(from.col, col, rewrite);
    return shortest({&cup, &relative});
}

}  // namespace console::terminal
