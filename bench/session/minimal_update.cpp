#include "bench/session/minimal_update.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "text/cp437.h"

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

// CUP: ESC [ row ; col H, either left out when it is 1.
std::size_t absolute_bytes(VtScreen::Position to) {
    return kCsi + (to.row == 1 ? 0 : digits(to.row)) + (to.col == 1 ? 0 : 1 + digits(to.col)) + 1;
}

// The horizontal move that names column `col` (CR or CHA), the only one from a column not known.
std::size_t named_column_bytes(int col) {
    return col == 1 ? 1 : csi_with_count(col);
}

// CNL or CPL, to the first column of another row.
std::size_t line_start_bytes(int from_row, int to_row) {
    return csi_with_count(to_row > from_row ? to_row - from_row : from_row - to_row);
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

bool operator==(const Attributes& a, const Attributes& b) {
    return a.fg == b.fg && a.bg == b.bg && a.bold == b.bold && a.blink == b.blink &&
           a.reverse == b.reverse && a.underline == b.underline;
}

// `shape` (its characters and width) in the attributes `a`.
VtCell cell_in(const Attributes& a, const VtCell& shape = VtCell{}) {
    VtCell cell = shape;
    cell.fg = a.fg;
    cell.bg = a.bg;
    cell.bold = a.bold;
    cell.blink = a.blink;
    cell.reverse = a.reverse;
    cell.underline = a.underline;
    return cell;
}

// A blank shows only its background (the foreground, when reversed) and whether it blinks.
bool blank(const VtCell& c) {
    return c.ch == U' ' && c.marks[0] == 0 && !c.underline;
}

// A cell that a terminal may show at another width than the screen gives it, so that the
// writer follows it with a move that names the column (CHA, CUP, CR) before the next cell: a
// wide character, one with combining marks, or any other beyond the PC's own characters (code
// page 437, which every terminal takes as one cell each).
bool loose(const VtCell& c) {
    return c.width > 1 || c.marks[0] != 0 || !pickwell::text::unicode_to_cp437(c.ch);
}

// The bytes of the cell's characters in UTF-8.
int glyph_bytes(const VtCell& c) {
    std::size_t bytes = utf8_bytes(c.ch);
    for (const char32_t mark : c.marks) {
        if (mark == 0) break;
        bytes += utf8_bytes(mark);
    }
    return static_cast<int>(bytes);
}
int shown_background(const VtCell& c) {
    return c.reverse ? c.fg : c.bg;
}
bool looks_same(const VtCell& a, const VtCell& b) {
    return a == b || (blank(a) && blank(b) && shown_background(a) == shown_background(b) &&
                      a.blink == b.blink);
}
// What erasing in `pen` leaves: a blank in its colours and no other attribute.
VtCell erased_in(const Attributes& pen) {
    return cell_in({pen.fg, pen.bg, false, false, false, false});
}

constexpr std::size_t kEraseDisplay = 4;   // ESC [ 2 J
constexpr std::size_t kEraseToRowEnd = 3;  // ESC [ K
constexpr int kUnreached = std::numeric_limits<int>::max() / 2;

// Where the cursor stands after a row: on a cell, on the last column with the wrap to the
// next row pending, or on a row after a loose cell, its column not known; the attributes in
// force; the bytes so far.
struct Stop {
    VtScreen::Position at;
    bool wrap_pending = false;
    std::size_t pen = 0;  // index into the attribute sets of the change
    int bytes = 0;
    bool column_known = true;
};

// Bytes that take the cursor from `from` to `to`.
int move_bytes(const Stop& from, VtScreen::Position to, int cols) {
    if (!from.column_known) return static_cast<int>(unknown_column_move_bytes(from.at.row, to));
    if (from.at == to && !from.wrap_pending) return 0;
    return static_cast<int>(cursor_move_bytes(from.at, to, cols));
}

// The cheapest way to change the screen row by row, in reading order. Within a row it is
// exact (a shortest path over the next column, the cursor's column and the attributes in
// force); from one row to the next it carries the few cheapest ways a row can end.
class UpdatePlan {
  public:
    UpdatePlan(const ScreenState& after, std::vector<VtCell> shown, const Attributes& pen)
        : after_(after), shown_(std::move(shown)) {
        pens_.push_back(pen);
        for (const VtCell& cell : after_.cells)
            add_pen(attributes_of(cell));
        std::vector<int> backgrounds;
        for (const VtCell& cell : after_.cells) {
            if (blank(cell) && !cell.blink &&
                std::find(backgrounds.begin(), backgrounds.end(), shown_background(cell)) ==
                    backgrounds.end()) {
                backgrounds.push_back(shown_background(cell));
            }
        }
        // Erasing may take the attributes in force with only the background changed.
        const std::size_t base = pens_.size();
        for (std::size_t p = 0; p < base; ++p) {
            for (const int background : backgrounds) {
                Attributes erasing = pens_[p];
                erasing.bg = background;
                add_pen(erasing);
            }
        }
        sgr_.assign(pens_.size() * pens_.size(), -1);
    }

    const std::vector<Attributes>& pens() const { return pens_; }

    int bytes(Stop start) {
        std::vector<Stop> stops{start};
        for (int row = 1; row <= after_.rows; ++row) {
            if (changed(row)) stops = plan_row(row, stops);
        }
        int best = kUnreached;
        for (const Stop& stop : stops) {
            int bytes = stop.bytes;
            if (after_.cursor_visible) bytes += move_bytes(stop, after_.cursor, after_.cols);
            best = std::min(best, bytes);
        }
        return best;
    }

  private:
    // The few ends of a row carried to the next: the cheapest, and those within a cursor move
    // of it, which a later row may reach more cheaply.
    static constexpr int kCarriedSlack = 8;
    static constexpr std::size_t kCarriedStops = 16;

    void add_pen(const Attributes& a) {
        if (std::find(pens_.begin(), pens_.end(), a) == pens_.end()) pens_.push_back(a);
    }
    std::size_t pen_index(const Attributes& a) const {
        return static_cast<std::size_t>(std::find(pens_.begin(), pens_.end(), a) - pens_.begin());
    }
    int sgr(std::size_t from, std::size_t to) {
        int& bytes = sgr_[from * pens_.size() + to];
        if (bytes < 0)
            bytes = static_cast<int>(pen_change_bytes(cell_in(pens_[from]), cell_in(pens_[to])));
        return bytes;
    }
    const VtCell& target(int col, int row) const { return after_.at(col, row); }
    bool dirty(int col, int row) const {
        const std::size_t i = static_cast<std::size_t>((row - 1) * after_.cols + (col - 1));
        return !looks_same(shown_[i], after_.cells[i]);
    }
    // A wide character is written whole: when either half changed.
    bool must_write(int col, int row) const {
        return dirty(col, row) ||
               (target(col, row).width > 1 && col < after_.cols && dirty(col + 1, row));
    }
    bool changed(int row) const {
        for (int col = 1; col <= after_.cols; ++col) {
            if (dirty(col, row)) return true;
        }
        return false;
    }

    // Columns of the cursor: 1..cols on the row, cols + 1 for the last column with the wrap
    // pending, cols + 2 for a column not known after a loose cell, and past that one per stop
    // of the previous rows.
    std::vector<Stop> plan_row(int row, const std::vector<Stop>& entries) {
        const int cols = after_.cols;
        const int unknown = cols + 2;
        const int first_entry = cols + 3;
        const int positions = first_entry + static_cast<int>(entries.size());
        const std::size_t pens = pens_.size();
        const auto index = [&](int col, int x, std::size_t pen) {
            return (static_cast<std::size_t>(col) * static_cast<std::size_t>(positions) +
                    static_cast<std::size_t>(x)) *
                       pens +
                   pen;
        };
        std::vector<int> cost(static_cast<std::size_t>(cols + 2) * positions * pens, kUnreached);
        const auto relax = [&](int col, int x, std::size_t pen, int bytes) {
            int& c = cost[index(col, x, pen)];
            c = std::min(c, bytes);
        };
        for (std::size_t e = 0; e < entries.size(); ++e)
            relax(1, first_entry + static_cast<int>(e), entries[e].pen, entries[e].bytes);
        // Bytes that take the cursor from position `x` to column `col` of this row.
        const auto move = [&](int x, int col) -> int {
            if (x == col) return 0;
            if (x >= first_entry) {
                const Stop& e = entries[static_cast<std::size_t>(x - first_entry)];
                if (e.column_known && e.wrap_pending && col == 1 && e.at.row == row - 1) return 0;
                return move_bytes(e, {col, row}, cols);
            }
            if (x == unknown) return static_cast<int>(unknown_column_move_bytes(row, {col, row}));
            // A wrap pending on the last column: a glyph would go to the next row.
            if (x == cols + 1 && col == cols) return static_cast<int>(csi_with_count(col));
            return static_cast<int>(cursor_move_bytes({std::min(x, cols), row}, {col, row}, cols));
        };
        for (int col = 1; col <= cols; ++col) {
            const VtCell& t = target(col, row);
            // A right half goes with the wide character before it.
            if (t.ch == testing_support::kRightHalf) {
                for (int x = 1; x < positions; ++x)
                    for (std::size_t p = 0; p < pens; ++p)
                        relax(col + 1, x, p, cost[index(col, x, p)]);
                continue;
            }
            const bool needed = must_write(col, row);
            // The run of blanks from here that an erase gives, up to its last changed cell.
            int run_end = col - 1;
            int last_changed = col - 1;
            if (needed && blank(t) && !t.blink) {
                for (int c = col; c <= cols; ++c) {
                    const VtCell& u = target(c, row);
                    if (!blank(u) || u.blink || shown_background(u) != shown_background(t)) break;
                    run_end = c;
                    if (dirty(c, row)) last_changed = c;
                }
            }
            for (int x = 1; x < positions; ++x) {
                for (std::size_t p = 0; p < pens; ++p) {
                    const int here = cost[index(col, x, p)];
                    if (here >= kUnreached) continue;
                    if (!needed) relax(col + 1, x, p, here);
                    const int reach = here + move(x, col);
                    // Write the cell, in the attributes in force when they show it as it
                    // should look, otherwise in its own; a blank also in those in force with
                    // only its background and blink changed. After a loose cell the column
                    // is not known.
                    const int glyph = glyph_bytes(t);
                    const int next = col + (t.width > 1 ? 2 : 1);
                    const int after_write = loose(t) ? unknown : col < cols ? col + 1 : cols + 1;
                    if (looks_same(cell_in(pens_[p], t), t)) {
                        relax(next, after_write, p, reach + glyph);
                    } else {
                        const std::size_t own = pen_index(attributes_of(t));
                        relax(next, after_write, own, reach + sgr(p, own) + glyph);
                        Attributes kept = pens_[p];
                        kept.bg = shown_background(t);
                        kept.blink = t.blink;
                        const std::size_t k = pen_index(kept);
                        if (k < pens && looks_same(cell_in(kept, t), t))
                            relax(next, after_write, k, reach + sgr(p, k) + glyph);
                    }
                    if (last_changed < col) continue;
                    // Erase the run, in the attributes in force or with their background
                    // changed.
                    Attributes erasing = pens_[p];
                    erasing.bg = shown_background(t);
                    const std::size_t q = pen_index(erasing);
                    const int erased = reach + (q == p ? 0 : sgr(p, q));
                    relax(last_changed + 1, col, q,
                          erased + static_cast<int>(csi_with_count(last_changed - col + 1)));
                    if (run_end == cols)
                        relax(cols + 1, col, q, erased + static_cast<int>(kEraseToRowEnd));
                }
            }
        }
        std::vector<Stop> stops;
        for (int x = 1; x <= unknown; ++x) {
            for (std::size_t p = 0; p < pens; ++p) {
                const int bytes = cost[index(cols + 1, x, p)];
                if (bytes < kUnreached)
                    stops.push_back(
                        {{std::min(x, cols), row}, x == cols + 1, p, bytes, x != unknown});
            }
        }
        std::sort(stops.begin(), stops.end(),
                  [](const Stop& a, const Stop& b) { return a.bytes < b.bytes; });
        const int limit = stops.front().bytes + kCarriedSlack;
        std::size_t keep = 0;
        while (keep < stops.size() && keep < kCarriedStops && stops[keep].bytes <= limit)
            ++keep;
        stops.resize(keep);
        return stops;
    }

    const ScreenState& after_;
    std::vector<VtCell> shown_;
    std::vector<Attributes> pens_;
    std::vector<int> sgr_;
};

}  // namespace

std::size_t cursor_move_bytes(VtScreen::Position from, VtScreen::Position to, int cols) {
    if (from == to) return 0;
    std::size_t best =
        std::min(absolute_bytes(to), vertical_bytes(from.row, to.row) +
                                         horizontal_bytes(std::min(from.col, cols), to.col));
    if (to.col == 1 && to.row != from.row)
        best = std::min(best, line_start_bytes(from.row, to.row));
    return best;
}

std::size_t unknown_column_move_bytes(int from_row, VtScreen::Position to) {
    std::size_t best =
        std::min(absolute_bytes(to), vertical_bytes(from_row, to.row) + named_column_bytes(to.col));
    if (to.col == 1 && to.row != from_row)
        best = std::min(best, line_start_bytes(from_row, to.row));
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
    const Attributes pen = attributes_of(before.pen);
    UpdatePlan in_place(after, before.cells, pen);
    const Stop start{before.cursor, false, 0, 0};
    int best = in_place.bytes(start);
    // Or erase the whole screen first, in the attributes of one of its blanks or in those in
    // force with that background; the cursor stays where it is.
    for (const Attributes& erasing : in_place.pens()) {
        const VtCell blank_cell = erased_in(erasing);
        int kept = 0;
        for (const VtCell& cell : after.cells)
            kept += looks_same(blank_cell, cell) ? 1 : 0;
        const int clearing =
            static_cast<int>(pen_change_bytes(before.pen, cell_in(erasing)) + kEraseDisplay);
        // Every other cell takes at least a byte.
        if (kept == 0 || clearing + static_cast<int>(after.cells.size()) - kept >= best) continue;
        UpdatePlan cleared(after, std::vector<VtCell>(after.cells.size(), blank_cell), erasing);
        best = std::min(best, clearing + cleared.bytes(start));
    }
    return static_cast<std::size_t>(best);
}

}  // namespace bench
