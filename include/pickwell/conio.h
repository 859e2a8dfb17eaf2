// The text console: an 80x25 colour screen with a current window, attribute and cursor, and the
// keyboard as the program reads it. Coordinates are 1-based; cursor positions are relative to the
// current window, rectangles given to gettext, puttext and movetext are absolute.
#pragma once

#include <pickwell/console_constants.h>
#include <pickwell/text_info.h>

#pragma GCC visibility push(default)

namespace pickwell {

// 1 (the start value): writing past the window's right edge wraps to the next row, scrolling the
// window when that row is below it. 0: the cursor returns to column 1 of the same row.
extern "C" int _wscroll;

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

// Formatted output through putch: "\n" moves down a row and "\r" to column 1, as cputs does.
// Returns the number of characters written.
int cprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Reads a line from the keyboard with echo (Backspace edits it, Enter ends it) and converts it
// as sscanf does; returns the number of fields stored, or -1 (EOF) for an empty line.
int cscanf(const char* format, ...) __attribute__((format(scanf, 1, 2)));
// buffer[0] is the room for the line with its terminating zero (buffer has buffer[0] + 2
// bytes); reading stops at Enter or when it is full. The line goes to buffer + 2, its length to
// buffer[1]. Echoes as it reads; returns buffer + 2.
char* cgets(char* buffer);
// getch with the character echoed through putch (keys without a character are not echoed).
int getche();
// Writes the prompt and reads up to 8 characters without echo until Enter; the result lives in
// a static buffer until the next call. C linkage: it is the C library's getpass too, which the
// program's other headers may declare.
extern "C" char* getpass(const char* prompt);
// A blank row in the current attribute at the cursor's row of the window, the rows below moving
// down (the bottom one is lost), or the cursor's row taken out and the rows below moving up.
void insline();
void delline();
// The high-intensity bit of the text colour set or cleared; the attribute of the start back.
void highvideo();
void lowvideo();
void normvideo();
// C80, BW80 and LASTMODE reset the window, the attribute and the screen; modes that the 80x25
// screen cannot show leave everything as it is.
void textmode(int mode);
// Whether console output goes straight to video memory or through the BIOS: both give the same
// cells here; kept for programs that set it.
extern "C" int directvideo;

int kbhit();
int getch();
// Pushes one byte back for the next getch(); returns it, or -1 while a byte is already pending.
int ungetch(int c);

}  // namespace pickwell

#pragma GCC visibility pop
