// The highlight bar and the three selection operations of txmenu.
#include <pickwell/conio.h>
#include <pickwell/scan_codes.h>
#include <pickwell/txmenu.h>

#include "library/console_loan.h"
#include "library/menu_geometry.h"

namespace pickwell {

namespace {

// The first byte that getch() gives for a key. The second byte of an extended key is its scan
// code (console::scan).
constexpr int kEscByte = 27;
constexpr int kEnterByte = 13;
constexpr int kExtendedByte = 0;

// Whether a selection attempt on item k ends with its hotkey. The bar stands on a divider only
// when every item is one, and a divider is never chosen.
bool chooses(const menu& m, int k) {
    return m.i_list[k].active && !geometry::is_divider(m, k);
}

void set_window(const geometry::Rect& r) {
    window(r.left, r.top, r.right, r.bottom);
}

// What a key asks of a menu beyond moving the bar or choosing.
enum class KeyOutcome { redraw, escape, left_arrow, right_arrow };

// Acts on one key whose first byte has been read: moves `pos` (setting `oldpos` first) or makes
// a selection attempt due. The left and right arrows of a vertical menu are reported, not acted
// on, since the two selection forms treat them differently.
KeyOutcome apply_key(const menu& m, int first_byte, int& oldpos, int& pos, bool& attempt) {
    const unsigned char key = geometry::fold(first_byte);
    if (key == kEscByte) return KeyOutcome::escape;
    if (key == kEnterByte) {
        attempt = true;
        return KeyOutcome::redraw;
    }
    if (key == kExtendedByte) {
        const int scan = getch();
        int direction = 0;
        if (m.orientation == VERT) {
            if (scan == console::scan::kLeft) return KeyOutcome::left_arrow;
            if (scan == console::scan::kRight) return KeyOutcome::right_arrow;
            direction = scan == console::scan::kUp ? -1 : scan == console::scan::kDown ? +1 : 0;
        } else {
            direction = scan == console::scan::kLeft ? -1 : scan == console::scan::kRight ? +1 : 0;
        }
        if (direction != 0) {
            oldpos = pos;
            pos = geometry::step(m, pos, direction);
        }
        return KeyOutcome::redraw;
    }
    if (const int found = geometry::find_folded(m, key); found >= 0) {
        oldpos = pos;
        pos = found;
        attempt = true;
    }
    return KeyOutcome::redraw;
}

}  // namespace

void txmenu::redisplay(int oldpos, int pos) {
    mouse.Hide();
    draw_item(oldpos, back_color);
    if (pos >= 0) draw_item(pos, bar_color);
    mouse.Show();
}

void txmenu::draw_item(int k, int background) {
    // A divider keeps the line that open() drew for it.
    if (geometry::is_divider(*this, k)) return;
    const item& it = i_list[k];
    textbackground(background);
    textcolor(it.active ? text_color : inactive_text_color);
    int name_column = 1;
    if (orientation == HORZ) {
        const int start = geometry::item_start(*this, k);
        gotoxy(start, 1);
        putch(' ');
        cputs(it.name);
        putch(' ');
        name_column = start + 1;
    } else {
        gotoxy(1, k + 1);
        clreol();
        cputs(it.name);
    }
    if (it.active && hotpos[k] >= 0) {
        textcolor(hotkey_color);
        gotoxy(name_column + hotpos[k], orientation == HORZ ? 1 : k + 1);
        putch(it.hotkey);
    }
}

void txmenu::refresh(char oldposhot, char newposhot) {
    if (!opened) return;
    int oldpos = current_pos;
    int newpos = current_pos;
    ConsoleLoan loan;
    for (int c = 0; c < num_items; ++c) {
        if (i_list[c].hotkey == oldposhot) oldpos = c;
        if (i_list[c].hotkey == newposhot) newpos = c;
    }
    if (newposhot == 0) newpos = -1;
    set_window(geometry::item_area(*this));
    redisplay(oldpos, newpos);
}

char txmenu::getoption() {
    if (!opened) return 0;
    int pos = current_pos;
    int oldpos = current_pos;
    ConsoleLoan loan(&old_cursortype);
    set_window(geometry::item_area(*this));
    if (orientation == HORZ) redisplay(current_pos, current_pos);
    if (mouse.Exists()) mouse.Show();
    const geometry::Rect pointer = geometry::pointer_area(*this);

    for (;;) {
        bool attempt = false;
        while (!attempt && !kbhit()) {
            if (mouse.TimesPressed(LEFT) == 0) continue;
            if (!mouse.InBox(pointer.left, pointer.top, pointer.right, pointer.bottom)) continue;
            const int hit = geometry::item_under(*this, mouse.x(), mouse.y());
            if (geometry::is_divider(*this, hit)) continue;
            oldpos = pos;
            pos = hit;
            attempt = true;
        }
        if (!attempt && apply_key(*this, getch(), oldpos, pos, attempt) == KeyOutcome::escape) {
            // Esc leaves a vertical menu with the whole screen as the window.
            if (orientation == VERT) loan.return_whole_screen();
            return selection_result::kEsc;
        }
        if (orientation == VERT) mouse.Hide();
        redisplay(oldpos, pos);
        if (orientation == VERT) mouse.Show();
        if (attempt) {
            current_pos = pos;
            if (chooses(*this, pos)) return i_list[pos].hotkey;
        }
    }
}

char txmenu::getoption(int mousex, int mousey) {
    if (!opened) return 0;
    int pos = current_pos;
    int oldpos = current_pos;
    ConsoleLoan loan(&old_cursortype);
    set_window(geometry::item_area(*this));
    if (!geometry::in_pointer_area(*this, mousex, mousey)) return 0;
    oldpos = pos;
    pos = geometry::item_under(*this, mousex, mousey);
    if (geometry::is_divider(*this, pos)) return 0;
    if (orientation == VERT) mouse.Hide();
    redisplay(oldpos, pos);
    if (orientation == VERT) mouse.Show();
    current_pos = pos;
    return i_list[pos].active ? i_list[pos].hotkey : '\0';
}

char txmenu::getoption(char cmd) {
    if (!opened) return 0;
    int pos = current_pos;
    int oldpos = current_pos;
    bool attempt = false;
    ConsoleLoan loan(&old_cursortype);
    set_window(geometry::item_area(*this));
    redisplay(current_pos, current_pos);
    switch (apply_key(*this, static_cast<unsigned char>(cmd), oldpos, pos, attempt)) {
        case KeyOutcome::escape:
            return selection_result::kEsc;
        case KeyOutcome::left_arrow:
            if (lr_arrows == ON) return selection_result::kLeftArrow;
            break;
        case KeyOutcome::right_arrow:
            if (lr_arrows == ON) return selection_result::kRightArrow;
            break;
        case KeyOutcome::redraw:
            break;
    }
    redisplay(oldpos, pos);
    current_pos = pos;
    return attempt && chooses(*this, pos) ? i_list[pos].hotkey : '\0';
}

}  // namespace pickwell
