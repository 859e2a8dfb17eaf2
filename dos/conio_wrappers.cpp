// The console functions of <conio.h> with C linkage, for programs written in C. _wscroll,
// directvideo and getpass have C linkage already.
#include <pickwell/conio.h>

#include <cstdarg>

#include "console/console_format.h"
#include "dos/c_declarations.h"

// Declared as pickwell_gettext; the name is the PC's own again from here on.
#undef gettext

extern "C" {

void window(int left, int top, int right, int bottom) {
    pickwell::window(left, top, right, bottom);
}
void gotoxy(int x, int y) {
    pickwell::gotoxy(x, y);
}
int wherex(void) {
    return pickwell::wherex();
}
int wherey(void) {
    return pickwell::wherey();
}
void textcolor(int color) {
    pickwell::textcolor(color);
}
void textbackground(int color) {
    pickwell::textbackground(color);
}
void textattr(int attribute) {
    pickwell::textattr(attribute);
}
void highvideo(void) {
    pickwell::highvideo();
}
void lowvideo(void) {
    pickwell::lowvideo();
}
void normvideo(void) {
    pickwell::normvideo();
}
void textmode(int mode) {
    pickwell::textmode(mode);
}
void gettextinfo(struct text_info* info) {
    pickwell::gettextinfo(info);
}
void clrscr(void) {
    pickwell::clrscr();
}
void clreol(void) {
    pickwell::clreol();
}
void insline(void) {
    pickwell::insline();
}
void delline(void) {
    pickwell::delline();
}
int cputs(const char* text) {
    return pickwell::cputs(text);
}
int putch(int c) {
    return pickwell::putch(c);
}
int cprintf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int written = pickwell::console::format_to_console(format, args);
    va_end(args);
    return written;
}
int pickwell_gettext(int left, int top, int right, int bottom, void* destination) {
    return pickwell::gettext(left, top, right, bottom, destination);
}
int puttext(int left, int top, int right, int bottom, const void* source) {
    return pickwell::puttext(left, top, right, bottom, source);
}
int movetext(int left, int top, int right, int bottom, int destleft, int desttop) {
    return pickwell::movetext(left, top, right, bottom, destleft, desttop);
}
void _setcursortype(int type) {
    pickwell::_setcursortype(type);
}

int kbhit(void) {
    return pickwell::kbhit();
}
int getch(void) {
    return pickwell::getch();
}
int getche(void) {
    return pickwell::getche();
}
int ungetch(int c) {
    return pickwell::ungetch(c);
}
char* cgets(char* buffer) {
    return pickwell::cgets(buffer);
}
int cscanf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int fields = pickwell::console::scan_from_console(format, args);
    va_end(args);
    return fields;
}

}  // extern "C"
