#include "hosts/terminal/cursor_motion.h"

#include <array>
#include <charconv>
#include <cstring>
#include <initializer_list>

namespace pickwell::console::terminal {
namespace {

// The bytes of one candidate move, kept on the stack: the longest, a vertical and a horizontal
// move together, takes ten bytes.
class Move {
  public:
    void add(std::string_view bytes) {
        std::memcpy(bytes_.data() + size_, bytes.data(), bytes.size());
        size_ += bytes.size();
    }
    void add(char byte) { bytes_[size_++] = byte; }
    void add_number(int n) {
        size_ = static_cast<std::size_t>(
            std::to_chars(bytes_.data() + size_, bytes_.data() + bytes_.size(), n).ptr -
            bytes_.data());
    }
    std::size_t size() const { return size_; }
    std::string_view bytes() const { return {bytes_.data(), size_}; }

  private:
    std::array<char, 16> bytes_{};
    std::size_t size_ = 0;
};

Move bytes(std::string_view text) {
    Move move;
    move.add(text);
    return move;
}

Move csi(int n, char final) {
    Move move = bytes("\x1b[");
    if (n != 1) move.add_number(n);
    move.add(final);
    return move;
}

const Move& shortest(std::initializer_list<const Move*> options) {
    const Move* best = *options.begin();
    for (const Move* option : options) {
        if (option->size() < best->size()) best = option;
    }
    return *best;
}

Move absolute(int col, int row) {
    if (col == 0 && row == 0) return bytes("\x1b[H");
    Move move = bytes("\x1b[");
    move.add_number(row + 1);
    if (col != 0) {
        move.add(';');
        move.add_number(col + 1);
    }
    move.add('H');
    return move;
}

// The caller has checked that both rows are known. The target row never lies below the
// screen, so a line feed never scrolls; nor does a reverse index, which only moves up from a
// row below the top one.
Move vertical(int from, int to) {
    if (from == to) return {};
    const Move line_position = csi(to + 1, 'd');
    if (to > from) {
        const Move down = to - from == 1 ? bytes("\n") : csi(to - from, 'B');
        return shortest({&down, &line_position});
    }
    const Move up = from - to == 1 ? bytes("\x1bM") : csi(from - to, 'A');
    return shortest({&up, &line_position});
}

Move horizontal(std::optional<int> from, int to, std::optional<std::string_view> rewrite) {
    if (from == to) return {};
    if (to == 0) return bytes("\r");
    const Move column = csi(to + 1, 'G');
    if (!from) return column;
    if (to > *from) {
        const Move forward = csi(to - *from, 'C');
        const Move& best = shortest({&forward, &column});
        if (rewrite && rewrite->size() < best.size()) return bytes(*rewrite);
        return best;
    }
    const Move back = *from - to == 1 ? bytes("\b") : csi(*from - to, 'D');
    return shortest({&back, &column});
}

}  // namespace

void append_cursor_move(std::string& out, TerminalCursor from, int col, int row,
                        std::optional<std::string_view> rewrite) {
    const Move cup = absolute(col, row);
    if (!from.row) {
        out += cup.bytes();
        return;
    }
    Move relative = vertical(*from.row, row);
    relative.add(horizontal(from.col, col, rewrite).bytes());
    out += shortest({&cup, &relative}).bytes();
}

}  // namespace pickwell::console::terminal
