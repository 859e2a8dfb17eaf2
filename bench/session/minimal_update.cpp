#include "bench/session/minimal_update.h"

#include <algorithm>
#include <vector>

namespace bench {
namespace {

constexpr int kTabWidth = 8;
constexpr std::size_t kCsi = 2;  // ESC [

std::size_t digits(int n) {
    std::size_t count = 1;
    while (n >= 10) {
        n /= 10;
        ++count;
    }
    return count;
}

// A CSI sequence with one parameter, which may be left out when it is 1.
std::size_t csi_with_count(int n) {
    return kCsi + (n == 1 ? 0 : digits(n)) + 1;
}

std::size_t vertical_bytes(int from, int to) {
    if (from == to) return 0;
    const std::size_t line_position = csi_with_count(to);
    if (to == from + 1) return 1;  // LF
    if (to == from - 1) return 2;  // ESC M
    return std::min(csi_with_count(to > from ? to - from : from - to), line_position);
}

std::size_t horizontal_bytes(int from, int to) {
    if (from == to) return 0;
    if (to == 1) return 1;  // CR
    const std::size_t column = csi_with_count(to);
    if (to < from)
        return std::min({static_cast<std::size_t>(from - to), csi_with_count(from - to), column});
    std::size_t best = std::min(csi_with_count(to - from), column);
    if ((to - 1) % kTabWidth == 0) {
        best =
            std::min(best, static_cast<std::size_t>((to - 1) / kTabWidth - (from - 1) / kTabWidth));
    }
    return best;
}

struct Attributes {
    int fg, bg;
    bool bold, blink, reverse, underline;
};

Attributes attributes_of(const VtCell& cell) {
    return {cell.fg, cell.bg, cell.bold, cell.blink, cell.reverse, cell.underline};
}

std::size_t colour_code_bytes(int colour, bool background) {
    if (colour == testing_support::kDefaultColor || colour < 8) return 2;  // 39/49, 30-37/40-47
    if (colour < 16) return background ? 3 : 2;                            // 100-107, 90-97
    return 8;  // 38;5;n or 48;5;n with a three-digit n
}

// The parameter lengths of the codes that set `to` from `from`; with `reset`, from defaults.
std::vector<std::size_t> codes(const Attributes& from, const Attributes& to, bool reset) {
    std::vector<std::size_t> lengths;
    const auto flag = [&](bool was, bool is, std::size_t on, std::size_t off) {
        if (reset ? is : was != is) lengths.push_back(is ? on : off);
    };
    const int default_colour = testing_support::kDefaultColor;
    if (reset ? to.fg != default_colour : from.fg != to.fg)
        lengths.push_back(colour_code_bytes(to.fg, false));
    if (reset ? to.bg != default_colour : from.bg != to.bg)
        lengths.push_back(colour_code_bytes(to.bg, true));
    flag(from.bold, to.bold, 1, 2);
    flag(from.blink, to.blink, 1, 2);
    flag(from.reverse, to.reverse, 1, 2);
    flag(from.underline, to.underline, 1, 2);
    return lengths;
}

// ESC [ p1 ; p2 ... m. A reset is an empty first parameter ("ESC [ m" or "ESC [ ; 31 m").
std::size_t sgr_bytes(const std::vector<std::size_t>& lengths, bool reset) {
    std::size_t bytes = kCsi + 1;
    for (const std::size_t length : lengths)
        bytes += length;
    const std::size_t parameters = lengths.size() + (reset ? 1 : 0);
    return bytes + (parameters > 1 ? parameters - 1 : 0);
}

std::size_t utf8_bytes(char32_t c) {
    if (c < 0x80) return 1;
    if (c < 0x800) return 2;
    if (c < 0x10000) return 3;
    return 4;
}

// Where the terminal's cursor stands once a glyph has been written at (col, row): on the next
// cell, or on the last column with the wrap to the next row pending.
struct WriteCursor {
    VtScreen::Position at;
    bool wrap_pending = false;
};

WriteCursor after_writing(int col, int row, int cols) {
    if (col < cols) return {{col + 1, row}, false};
    return {{col, row}, true};
}

class UpdateCost {
  public:
    UpdateCost(const ScreenState& before, const ScreenState& after)
        : after_(after), cursor_{before.cursor, false}, pen_(before.pen) {}

    void write(int col, int row) {
        const VtCell& cell = after_.at(col, row);
        std::size_t best = reach(col, row) + pen_change_bytes(pen_, cell) + utf8_bytes(cell.ch);
        if (!cursor_.wrap_pending && cursor_.at.row == row && cursor_.at.col < col) {
            best = std::min(best, rewrite_through(col, row));
        }
        bytes_ += best;
        pen_ = cell;
        cursor_ = after_writing(col, row, after_.cols);
    }

    std::size_t finish() {
        if (after_.cursor_visible && !(cursor_.at == after_.cursor && !cursor_.wrap_pending)) {
            bytes_ += cursor_move_bytes(cursor_.at, after_.cursor, after_.cols);
        }
        return bytes_;
    }

  private:
    std::size_t reach(int col, int row) const {
        if (cursor_.at == VtScreen::Position{col, row} && !cursor_.wrap_pending) return 0;
        const bool wraps_there = cursor_.wrap_pending && col == 1 && row == cursor_.at.row + 1;
        return wraps_there ? 0 : cursor_move_bytes(cursor_.at, {col, row}, after_.cols);
    }

    // Writes the unchanged cells from the cursor up to `col` again, then the cell itself.
    std::size_t rewrite_through(int col, int row) const {
        std::size_t bytes = 0;
        VtCell pen = pen_;
        for (int c = cursor_.at.col; c <= col; ++c) {
            const VtCell& cell = after_.at(c, row);
            bytes += pen_change_bytes(pen, cell) + utf8_bytes(cell.ch);
            pen = cell;
        }
        return bytes;
    }

    const ScreenState& after_;
    WriteCursor cursor_;
    VtCell pen_;
    std::size_t bytes_ = 0;
};

}  // namespace

std::size_t cursor_move_bytes(VtScreen::Position from, VtScreen::Position to, int cols) {
    if (from == to) return 0;
    const std::size_t absolute =
        kCsi + (to.row == 1 ? 0 : digits(to.row)) + (to.col == 1 ? 0 : 1 + digits(to.col)) + 1;
    std::size_t best = std::min(absolute, vertical_bytes(from.row, to.row) +
                                              horizontal_bytes(std::min(from.col, cols), to.col));
    if (to.col == 1 && to.row != from.row) {
        best = std::min(best,
                        csi_with_count(to.row > from.row ? to.row - from.row : from.row - to.row));
    }
    return best;
}

std::size_t pen_change_bytes(const VtCell& from, const VtCell& to) {
    const Attributes a = attributes_of(from);
    const Attributes b = attributes_of(to);
    const std::vector<std::size_t> changes = codes(a, b, false);
    if (changes.empty()) return 0;
    return std::min(sgr_bytes(changes, false), sgr_bytes(codes(a, b, true), true));
}

std::size_t minimal_update_bytes(const ScreenState& before, const ScreenState& after) {
    UpdateCost cost(before, after);
    for (int row = 1; row <= after.rows; ++row) {
        for (int col = 1; col <= after.cols; ++col) {
            if (!(before.at(col, row) == after.at(col, row))) cost.write(col, row);
        }
    }
    return cost.finish();
}

}  // namespace bench
