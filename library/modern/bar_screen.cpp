/*
 * Puts a bar menu on its row and takes it off again without losing what the program wrote over it.
 * show() saves the cells right of the titles, opens the menu, colours the rest of the row and
 * keeps a copy of the result in drawn_. take_away() compares the screen with that copy: a cell
 * that still matches is the bar's and gets its old contents back, while a cell that differs is the
 * program's and stays.
 */
#include "library/modern/bar_screen.h"

#include <algorithm>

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

console::SavedGlyphs glyphs_of(const geometry::Rect& r) {
    return console::SavedGlyphs(r.left, r.top, r.right, r.bottom);
}

geometry::Rect covered(const txmenu& m) {
    return {m.left, m.top, m.right, m.bottom};
}

int screen_width() {
    text_info screen{};
    gettextinfo(&screen);
    return screen.screenwidth;
}

}  // namespace

geometry::Rect BarScreen::row() const {
    geometry::Rect r = covered(bar_.engine());
    r.right = std::max(r.right, screen_width());
    return r;
}

void BarScreen::show() {
    if (bar_.is_open()) {
        // A bar on a screen that has changed its width is drawn anew across it.
        if (row().right == row_.right && read(row_) == drawn_) return;
        // Closing first merges the program's cells into the text under the bar, so that the open()
        // below saves them.
        take_away();
    }
    keep_rest();
    bar_.open();
    fill_rest();
    row_ = row();
    drawn_ = read(row_);
}

// Empty when the titles reach the screen's edge: titles ending in column 80 of 80 give left 81 and
// right 80, which the callers test for.
geometry::Rect BarScreen::rest() const {
    const geometry::Rect titles = covered(bar_.engine());
    return {titles.right + 1, titles.top, screen_width(), titles.top};
}

void BarScreen::keep_rest() {
    const geometry::Rect r = rest();
    // Cleared before the early return, or take_away() could put back cells saved for an earlier
    // drawing.
    beyond_.clear();
    beyond_glyphs_ = {};
    if (r.left > r.right) return;
    beyond_ = read(r);
    beyond_glyphs_ = glyphs_of(r);
}

void BarScreen::fill_rest() {
    const geometry::Rect titles = covered(bar_.engine());
    const geometry::Rect r = rest();
    if (r.left > r.right) return;
    // The bar's last cell is a blank in its colours.
    const std::vector<char> last = read({titles.right, titles.top, titles.right, titles.top});
    std::vector<char> blanks(2 * geometry::cells(r));
    for (std::size_t at = 0; at < blanks.size(); at += 2) {
        blanks[at] = ' ';
        blanks[at + 1] = last[1];
    }
    write(r, blanks);
}

void BarScreen::hide() {
    if (bar_.is_open()) take_away();
}

void BarScreen::take_away() {
    const geometry::Rect bar = covered(bar_.engine());
    // The menu saved its shadow band too, which the bar never drew on: what is there now is
    // the program's.
    const geometry::Rect saved = geometry::saved_area(bar_.engine());
    // These reads must come before close(), which overwrites the whole saved area. Writing
    // `around` back afterwards undoes that for the shadow band, and the bar's own cells are then
    // merged from `under` and `shown`.
    const std::vector<char> around = read(saved);
    const console::SavedGlyphs around_glyphs = glyphs_of(saved);
    const std::vector<char> shown = read(bar);
    bar_.close();
    std::vector<char> under = read(bar);
    const console::SavedGlyphs under_glyphs = glyphs_of(bar);
    write(saved, around);
    around_glyphs.restore();
    std::vector<int> drawn_over;
    for (std::size_t cell = 0; 2 * cell < under.size(); ++cell) {
        const std::size_t at = 2 * cell;
        if (shown[at] != drawn_[at] || shown[at + 1] != drawn_[at + 1]) {
            under[at] = shown[at];
            under[at + 1] = shown[at + 1];
            drawn_over.push_back(bar.left + static_cast<int>(cell));
        }
    }
    write(bar, under);
    under_glyphs.restore();
    // Restoring under_glyphs covered the whole bar, so the program's cells need their own glyphs
    // again.
    for (const int col : drawn_over)
        around_glyphs.restore(col, bar.top);
    // What lies right of the titles, on as much of the row as the screen still has.
    const int right = std::min(row_.right, screen_width());
    for (int col = bar.right + 1; col <= right; ++col) {
        // Two offsets for one column: with the row starting at 1 and the titles ending at 30,
        // column 31 is byte 60 of drawn_ and byte 0 of beyond_.
        const auto at = static_cast<std::size_t>(2 * (col - row_.left));
        const auto was = static_cast<std::size_t>(2 * (col - bar.right - 1));
        const std::vector<char> now = read({col, bar.top, col, bar.top});
        if (now[0] != drawn_[at] || now[1] != drawn_[at + 1]) continue;
        if (was + 1 >= beyond_.size()) continue;
        write({col, bar.top, col, bar.top}, {beyond_[was], beyond_[was + 1]});
        beyond_glyphs_.restore(col, bar.top);
    }
}

}  // namespace pickwell::modern
