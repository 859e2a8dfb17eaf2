#include "library/modern/bar_screen.h"

#include <pickwell/conio.h>

#include "library/menu_geometry.h"

namespace pickwell::modern {

namespace {

std::vector<char> read(const geometry::Rect& r) {
    std::vector<char> cells(2 * geometry::cells(r));
    gettext(r.left, r.top, r.right, r.bottom, cells.data());
    return cells;
}

void write(const geometry::Rect& r, const std::vector<char>& cells) {
    puttext(r.left, r.top, r.right, r.bottom, cells.data());
}

geometry::Rect covered(const txmenu& m) {
    return {m.left, m.top, m.right, m.bottom};
}

}  // namespace

void BarScreen::show() {
    if (bar_.is_open()) {
        if (read(covered(bar_.engine())) == drawn_) return;
        take_away();
    }
    bar_.open();
    drawn_ = read(covered(bar_.engine()));
}

void BarScreen::hide() {
    if (bar_.is_open()) take_away();
}

void BarScreen::take_away() {
    const geometry::Rect bar = covered(bar_.engine());
    // The menu saved its shadow band too, which the bar never drew on: what is there now is
    // the program's.
    const geometry::Rect saved = geometry::saved_area(bar_.engine());
    const std::vector<char> around = read(saved);
    const std::vector<char> shown = read(bar);
    bar_.close();
    std::vector<char> under = read(bar);
    write(saved, around);
    for (std::size_t cell = 0; 2 * cell < under.size(); ++cell) {
        const std::size_t at = 2 * cell;
        if (shown[at] != drawn_[at] || shown[at + 1] != drawn_[at + 1]) {
            under[at] = shown[at];
            under[at + 1] = shown[at + 1];
        }
    }
    write(bar, under);
}

}  // namespace pickwell::modern
