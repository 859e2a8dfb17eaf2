// The text console: an 80x25 colour screen with a current window, attribute and cursor, and the
// keyboard as the program reads it. Coordinates are 1-based; cursor positions are relative to the
// current window, rectangles given to gettext, puttext and movetext are absolute.
#pragma once

#include <pickwell/text_info.h>

#pragma GCC visibility push(default)

namespace pickwell {

// 1 (the start value): writing past the window's right edge wraps to the next row, scrolling the
// window when that row is below it. 0: the cursor returns to column 1 of the same row.
extern int _wscroll;

void window(int left, int top, int right, int bottom);
void gotoxy(int x, int y);
int wherex();
int wherey();
void textcolor(int color);
void textbackground(int color);
void textattr(int attribute);
void gettextinfo(text_info* info);
void clrscr();
void clreol();
int cputs(const char* text);
int putch(int c);
int gettext(int left, int top, int right, int bottom, void* destination);
int puttext(int left, int top, int right, int bottom, const void* source);
int movetext(int left, int top, int right, int bottom, int destleft, int desttop);
// 0 hides the cursor, 1 makes it a solid block, 2 the normal underline.
void _setcursortype(int type);

int kbhit();
int getch();
// Pushes one byte back for the next getch(); returns it, or -1 while a byte is already pending.
int ungetch(int c);

}  // namespace pickwell

#pragma GCC visibility pop
