#include "library/menu_geometry.h"

#include <algorithm>
#include <limits>

#include <pickwell/conio.h>

namespace pickwell {

namespace geometry {
namespace {

constexpr int kUnit = 8;  // driver units per text cell

// The screen row of a vertical menu's first item.
int first_item_row(const menu& m) {
    return m.outerwidth != 0 ? m.top + 1 : m.top;
}

}  // namespace

std::size_t cells(const Rect& r) {
    return static_cast<std::size_t>(r.right - r.left + 1) *
           static_cast<std::size_t>(r.bottom - r.top + 1);
}

int clamped(long long value) {
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

Rect item_area(const menu& m) {
    const int w = m.outerwidth;
    if (w == 0) return {m.left, m.top, m.right, m.bottom};
    return {m.left + w, m.top + 1, m.right - w, m.bottom - 1};
}

Rect saved_area(const menu& m) {
    return {m.left, m.top, m.right + 2, m.bottom + 1};
}

Rect shadow_area(const menu& m) {
    return {m.left + 2, m.top + 1, m.right + 2, m.bottom + 1};
}

bool saved_area_fits(const menu& m) {
    text_info screen{};
    gettextinfo(&screen);
    // The shadow band's far edges, two columns and one row past the menu's, may lie beyond
    // the range of int for a menu that was put far off the screen.
    return m.left >= 1 && m.top >= 1 && m.right >= m.left && m.bottom >= m.top &&
           m.right <= screen.screenwidth - 2 && m.bottom <= screen.screenheight - 1;
}

Rect pointer_area(const menu& m) {
    const int w = m.outerwidth;
    Rect r{kUnit * (m.left + w - 1), kUnit * (m.top - 1), kUnit * (m.right - w - 1),
           kUnit * (m.bottom - 1)};
    if (m.orientation == VERT) {
        const int first = first_item_row(m);
        r.top = kUnit * (first - 1);
        r.bottom = kUnit * (first + m.num_items - 2);
    }
    return r;
}

bool in_pointer_area(const menu& m, int x, int y) {
    const Rect r = pointer_area(m);
    return r.left <= x && x <= r.right && r.top <= y && y <= r.bottom;
}

int item_under(const menu& m, int x, int y) {
    if (m.orientation == VERT) return y / kUnit + 1 - first_item_row(m);
    const int column = x / kUnit + 2 - (m.left + m.outerwidth);
    for (int c = 0; c < m.num_items; ++c) {
        if (column < m.end[c]) return c;
    }
    return m.num_items - 1;
}

bool is_divider(const menu& m, int k) {
    return m.orientation == VERT && m.i_list[k].hotkey == '-';
}

int item_start(const menu& m, int k) {
    return k == 0 ? 1 : m.end[k - 1];
}

int step(const menu& m, int pos, int direction) {
    int next = pos;
    for (int tries = 0; tries < m.num_items; ++tries) {
        next = (next + direction + m.num_items) % m.num_items;
        if (!is_divider(m, next)) return next;
    }
    return pos;
}

int opening_position(const menu& m) {
    const int start = m.startpos >= 0 && m.startpos < m.num_items ? m.startpos : 0;
    return is_divider(m, start) ? step(m, start, +1) : start;
}

unsigned char fold(int byte) {
    const auto c = static_cast<unsigned char>(byte);
    return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 'a' + 'A') : c;
}

int find_folded(const menu& m, int key) {
    const unsigned char folded = fold(key);
    if (m.orientation == VERT && folded == '-') return -1;
    for (int k = 0; k < m.num_items; ++k) {
        if (fold(m.i_list[k].hotkey) == folded) return k;
    }
    return -1;
}

}  // namespace geometry

}  // namespace pickwell
