#include <pickwell/txmenu.h>

#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include <pickwell/conio.h>
#include <pickwell/interrupts.h>

#include "console/saved_glyphs.h"
#include "library/console_loan.h"
#include "library/menu_geometry.h"

namespace pickwell {

namespace {

constexpr int kVideoBios = 0x10;
constexpr int kShadowAttribute = 8;  // dark gray on black

struct FramePieces {
    char top_left, horizontal, top_right, vertical, bottom_left, bottom_right;
    char divider_left, divider_right;
};

// Code page 437 line characters; index 1 single lines, 2 double lines.
constexpr FramePieces kFrames[3] = {
    {},
    {'\xDA', '\xC4', '\xBF', '\xB3', '\xC0', '\xD9', '\xC3', '\xB4'},
    {'\xC9', '\xCD', '\xBB', '\xBA', '\xC8', '\xBC', '\xCC', '\xB9'},
};

[[noreturn]] void out_of_heap() {
    cputs("Not enough memory in heap for gettext");
    std::exit(1);
}

void set_window(const geometry::Rect& r) {
    window(r.left, r.top, r.right, r.bottom);
}

// The glyphs of each open menu's saved area, beside the cells of its buffer, where the screen
// showed any: kept here so that the class stays as DOS-era programs know it.
std::unordered_map<const txmenu*, console::SavedGlyphs>& glyphs_under() {
    static std::unordered_map<const txmenu*, console::SavedGlyphs> saved;
    return saved;
}

}  // namespace

int cursortype() {
    REGS in{};
    REGS out{};
    in.h.ah = 0x03;
    in.h.bh = 0;
    int86(kVideoBios, &in, &out);
    switch (static_cast<int>(out.h.cl) - static_cast<int>(out.h.ch)) {
        case -32:
            return 0;
        case 1:
            return 2;
        case 7:
            return 1;
        default:
            return -1;
    }
}

txmenu::txmenu(int l, int t, int ni, item* list, Orientation orient, void (*optionhandler)(char))
    : menu(l, t, ni, list, orient, optionhandler),
      buffer(nullptr),
      old_cursortype(0),
      old_textattr(0) {}

void txmenu::initialize() {
    bar_height = 1;
    char_width = 1;
    char_height = 1;
    const int w = outerwidth;
    if (orientation == HORZ) {
        int total = 1;
        for (int k = 0; k < num_items; ++k) {
            total += static_cast<int>(std::strlen(i_list[k].name)) + 2 * char_width;
            end[k] = total;
        }
        right = geometry::clamped(0LL + left + total + 2 * w * char_width - 2);
        bottom = w != 0 ? geometry::clamped(0LL + top + 2) : top;
    } else {
        int widest = 0;
        for (int k = 0; k < num_items; ++k) {
            const int length = static_cast<int>(std::strlen(i_list[k].name));
            if (length > widest) widest = length;
        }
        right = geometry::clamped(0LL + left + widest + 2 * w - 1);
        bottom = geometry::clamped(0LL + top + num_items + (w != 0 ? 1 : -1));
    }
}

void txmenu::open() {
    if (opened) return;
    if (!initialized) initialize();
    // A menu without items, or one whose saved area would leave the screen, could be neither
    // drawn nor taken away again without a trace, so it stays closed.
    if (num_items == 0 || !geometry::saved_area_fits(*this)) return;
    current_pos = geometry::opening_position(*this);

    {
        ConsoleLoan loan(&old_cursortype);
        old_textattr = loan.caller_attribute();
        mouse.Hide();

        const geometry::Rect saved = geometry::saved_area(*this);
        buffer = static_cast<char*>(std::malloc(geometry::cells(saved) * 2));
        if (buffer == nullptr) out_of_heap();
        gettext(saved.left, saved.top, saved.right, saved.bottom, buffer);
        if (console::screen().glyphs() != nullptr)
            glyphs_under()[this] =
                console::SavedGlyphs(saved.left, saved.top, saved.right, saved.bottom);
        if (shadow == ON) cast_shadow();

        if (orientation == HORZ) {
            draw_horizontal();
        } else {
            draw_vertical();
        }
        mouse.Show();
        textattr(old_textattr);
    }
    opened = TRUE;
}

void txmenu::cast_shadow() {
    const geometry::Rect area = geometry::shadow_area(*this);
    const std::size_t cells = geometry::cells(area);
    auto* shade = static_cast<unsigned char*>(std::malloc(cells * 2));
    if (shade == nullptr) {
        _setcursortype(old_cursortype);
        out_of_heap();
    }
    gettext(area.left, area.top, area.right, area.bottom, shade);
    for (std::size_t cell = 0; cell < cells; ++cell)
        shade[2 * cell + 1] = kShadowAttribute;
    puttext(area.left, area.top, area.right, area.bottom, shade);
    std::free(shade);
}

void txmenu::draw_horizontal() {
    textbackground(back_color);
    window(left, top, right, bottom);
    clrscr();
    draw_border();
    if (outerwidth != 0) set_window(geometry::item_area(*this));
    _wscroll = 0;
    int start = 1;
    for (int k = 0; k < num_items; ++k) {
        const item& it = i_list[k];
        textbackground(back_color);
        if (it.active) {
            textcolor(text_color);
            putch(' ');
            cputs(it.name);
            putch(' ');
            if (hotpos[k] >= 0) {
                textcolor(hotkey_color);
                gotoxy(start + hotpos[k] + 1, 1);
                putch(it.hotkey);
            }
        } else {
            textcolor(inactive_text_color);
            putch(' ');
            cputs(it.name);
        }
        gotoxy(end[k], 1);
        start = end[k];
    }
}

void txmenu::draw_vertical() {
    textbackground(back_color);
    window(left, top, right, bottom);
    clrscr();
    textcolor(border_color);
    draw_border();
    if (outerwidth != 0) set_window(geometry::item_area(*this));
    _wscroll = 0;
    for (int k = 0; k < num_items; ++k) {
        const item& it = i_list[k];
        textbackground(k == current_pos ? bar_color : back_color);
        cputs("\r");
        clreol();
        if (geometry::is_divider(*this, k)) {
            draw_divider(k);
            continue;
        }
        textcolor(it.active ? text_color : inactive_text_color);
        cputs(it.name);
        if (it.active && hotpos[k] >= 0) {
            textcolor(hotkey_color);
            gotoxy(hotpos[k] + 1, k + 1);
            putch(it.hotkey);
        }
        gotoxy(1, k + 2);
    }
}

void txmenu::draw_border() {
    if (outerwidth == 0 || border_style == 0) return;
    const FramePieces& piece = kFrames[border_style];
    const int w = outerwidth;
    const int height = bottom - top + 1;
    textcolor(border_color);

    gotoxy(w, 1);
    putch(piece.top_left);
    for (int n = 0; n < right - left - 2 * w + 1; ++n)
        putch(piece.horizontal);
    putch(piece.top_right);
    for (int row = 2; row < height; ++row) {
        gotoxy(w, row);
        putch(piece.vertical);
    }
    gotoxy(w, height);
    putch(piece.bottom_left);
    movetext(left + w, top, right - w, top, left + w, bottom);
    gotoxy(right - left + 2 - w, height);
    putch(piece.bottom_right);
    movetext(left + w - 1, top + 1, left + w - 1, bottom - 1, right - w + 1, top + 1);
}

void txmenu::draw_divider(int n) {
    window(left, top, right, bottom);
    const int w = outerwidth;
    if (w != 0) {
        movetext(left + w, top, right - w, top, left + w, top + n + 1);
        textcolor(border_color);
        if (border_style != 0) {
            const FramePieces& piece = kFrames[border_style];
            gotoxy(w, n + 2);
            putch(piece.divider_left);
            gotoxy(right - left + 2 - w, n + 2);
            putch(piece.divider_right);
        }
        set_window(geometry::item_area(*this));
    }
    gotoxy(1, n + 2);
}

void txmenu::close() {
    if (!opened) return;
    mouse.Hide();
    const geometry::Rect saved = geometry::saved_area(*this);
    puttext(saved.left, saved.top, saved.right, saved.bottom, buffer);
    if (const auto glyphs = glyphs_under().find(this); glyphs != glyphs_under().end()) {
        glyphs->second.restore();
        glyphs_under().erase(glyphs);
    } else {
        console::SavedGlyphs::none(saved.left, saved.top, saved.right, saved.bottom).restore();
    }
    std::free(buffer);
    buffer = nullptr;
    opened = FALSE;
    mouse.Show();
}

void txmenu::setborderwidth(int newwidth) {
    // The saved area of an open menu is described by its present size, so the size may change
    // only while the menu is closed.
    if (opened || newwidth < 0 || newwidth > 2) return;
    const int old = outerwidth;
    outerwidth = newwidth;
    if (orientation == HORZ) {
        right = geometry::clamped(0LL + right + 2 * (outerwidth - old) * char_width);
        bottom = outerwidth == 0 ? top : geometry::clamped(0LL + top + 2);
    } else {
        bottom = geometry::clamped(0LL + top + num_items + (outerwidth != 0 ? 1 : -1));
        right = geometry::clamped(0LL + right + 2 * (outerwidth - old));
    }
}

}  // namespace pickwell
