// The console functions, each applied to the current machine's text console or keyboard.
#include <pickwell/conio.h>

#include "console/machine.h"
#include "console/text_mode.h"

namespace pickwell {

int _wscroll = 1;

namespace {
console::TextConsole& text() {
    return console::machine().text();
}
}  // namespace

void window(int left, int top, int right, int bottom) {
    text().window(left, top, right, bottom);
}
void gotoxy(int x, int y) {
    text().gotoxy(x, y);
}
int wherex() {
    return text().wherex();
}
int wherey() {
    return text().wherey();
}
void textcolor(int color) {
    text().textcolor(color);
}
void textbackground(int color) {
    text().textbackground(color);
}
void textattr(int attribute) {
    text().textattr(attribute);
}
void gettextinfo(text_info* info) {
    *info = text().info();
    info->currmode = static_cast<unsigned char>(console::text_mode_of(console::machine()));
}
void clrscr() {
    text().clrscr();
}
void clreol() {
    text().clreol();
}

int cputs(const char* s) {
    int last = 0;
    for (; *s != '\0'; ++s)
        last = putch(static_cast<unsigned char>(*s));
    return last;
}

int putch(int c) {
    text().putch(static_cast<unsigned char>(c),
                 _wscroll == 1 ? console::RightEdge::wrap : console::RightEdge::same_row);
    return c & 0xFF;
}

int gettext(int left, int top, int right, int bottom, void* destination) {
    return text().gettext(left, top, right, bottom, destination);
}

int puttext(int left, int top, int right, int bottom, const void* source) {
    return text().puttext(left, top, right, bottom, source);
}

int movetext(int left, int top, int right, int bottom, int destleft, int desttop) {
    return text().movetext(left, top, right, bottom, destleft, desttop);
}

void _setcursortype(int type) {
    text().set_cursor_type(type);
}

int kbhit() {
    return console::machine().key_available() ? 1 : 0;
}

int getch() {
    return console::machine().read_key_byte();
}
int ungetch(int c) {
    return console::machine().unget_key_byte(c);
}

}  // namespace pickwell
