// A framed information box: saves the screen under it and its shadow, draws a box with a
// double-line frame and centred texts in its top and bottom edges, holds the caller's text until
// a key or a mouse click, and puts the saved screen back.
#pragma once

#include <cstdlib>
#include <cstring>

#include <pickwell/classic.h>

namespace fulltour {

class infobox {
    void* buffer = nullptr;  // the saved rectangle while the box is open
    int backcolor;
    int left;  // the frame lies on these four columns and rows
    int top;
    int right;
    int bottom;
    int shadow;  // nonzero: open() casts a drop shadow

    // Hides the pointer for a scope and shows it again only if it had been shown, so a box never
    // shows a pointer that its caller hid.
    class pointer_hidden {
        int was_visible = mouse.Visible();

      public:
        pointer_hidden() { mouse.Hide(); }
        ~pointer_hidden() {
            if (was_visible) mouse.Show();
        }
        pointer_hidden(const pointer_hidden&) = delete;
        pointer_hidden& operator=(const pointer_hidden&) = delete;
    };

    // The column at which a text centred in a window `width` cells wide starts; the formula
    // keeps the placement the screens were laid out for.
    static int centred_column(int width, const char* text) {
        const int length = static_cast<int>(std::strlen(text));
        return width / 2 - (length / 2 - 1);
    }

    static void put_at(int col, int row, int c) {
        gotoxy(col, row);
        putch(c);
    }

  public:
    infobox(int l, int t, int r, int b, int bkcolor)
        : backcolor(bkcolor), left(l), top(t), right(r), bottom(b), shadow(1) {}

    void setshadow(int on) { shadow = on; }

    // Saves the screen and draws the empty box and its shadow; the box is the window afterwards.
    void open() {
        pointer_hidden hidden;
        const std::size_t cells =
            static_cast<std::size_t>(right - left + 3) * static_cast<std::size_t>(bottom - top + 2);
        buffer = std::malloc(cells * 2);
        if (buffer == nullptr) {
            cputs("Not enough memory in heap for gettext");
            std::exit(1);
        }
        gettext(left, top, right + 2, bottom + 1, buffer);
        if (shadow) {
            textbackground(0);
            window(left + 2, top + 1, right + 2, bottom + 1);
            clrscr();
        }
        textbackground(backcolor);
        window(left, top, right, bottom);
        clrscr();
    }

    // Frames the window that open() left and makes the inner window, one blank column inside the
    // frame on each side, the active window.
    void draw_border(int color, const char* toptext, const char* bottomtext) {
        pointer_hidden hidden;
        textcolor(color);
        const int old_wscroll = _wscroll;
        _wscroll = 0;  // the bottom-right corner must not scroll the window
        text_info info;
        gettextinfo(&info);
        const int width = info.winright - info.winleft;
        const int height = info.winbottom - info.wintop;
        for (int row = 2; row <= height; ++row) {
            put_at(1, row, 186);
            put_at(width + 1, row, 186);
        }
        for (int col = 2; col <= width; ++col) {
            put_at(col, 1, 205);
            put_at(col, height + 1, 205);
        }
        put_at(1, 1, 201);
        put_at(width + 1, 1, 187);
        put_at(1, height + 1, 200);
        put_at(width + 1, height + 1, 188);
        gotoxy(centred_column(width, toptext), 1);
        cputs(toptext);
        gotoxy(centred_column(width, bottomtext), height + 1);
        cputs(bottomtext);
        gotoxy(1, 1);
        _wscroll = old_wscroll;
        window(left + 2, top + 1, right - 2, bottom - 1);
    }

    // Returns after the next key (one byte read) or, while the pointer is shown, the next press
    // of either button. Presses made before the call do not count; keys typed ahead do.
    void wait() {
        int done = 0;
        mouse.TimesPressed(LEFT);
        mouse.TimesPressed(RIGHT);
        while (!done) {
            if (mouse.Visible() && (mouse.TimesPressed(LEFT) || mouse.TimesPressed(RIGHT))) {
                done = 1;
            } else if (kbhit()) {
                getch();
                done = 1;
            }
        }
    }

    // Puts the saved screen back; the whole screen is the window afterwards.
    void close() {
        pointer_hidden hidden;
        puttext(left, top, right + 2, bottom + 1, buffer);
        std::free(buffer);
        buffer = nullptr;
        window(1, 1, 80, 25);
    }
};

}  // namespace fulltour
