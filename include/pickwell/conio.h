/// @file
/// The text console: an 80x25 colour screen with a current window, attribute and cursor, and the
/// keyboard as the program reads it. Coordinates are 1-based; cursor positions are relative to the
/// current window, rectangles given to gettext, puttext and movetext are absolute.
#pragma once

#include <pickwell/console_constants.h>
#include <pickwell/text_info.h>

#pragma GCC visibility push(default)

namespace pickwell {

/// 1 (the start value): writing past the window's right edge wraps to the next row, scrolling the
/// window when that row is below it. 0: the cursor returns to column 1 of the same row.
extern "C" int _wscroll;

/// Makes the rectangle from (left, top) to (right, bottom) the current window and puts the
/// cursor in its top left corner; a rectangle not on the screen is ignored.
void window(int left, int top, int right, int bottom);
/// Moves the cursor to column `x`, row `y` of the current window; a place outside it is ignored.
void gotoxy(int x, int y);
/// The cursor's column in the current window.
int wherex();
/// The cursor's row in the current window.
int wherey();
/// Sets the text colour (0-15, plus BLINK) of the current attribute.
void textcolor(int color);
/// Sets the background colour (0-7) of the current attribute.
void textbackground(int color);
/// Sets the whole current attribute: background x 16 + text colour, bit 7 blink.
void textattr(int attribute);
/// Fills `info` with the window, the attributes, the mode, the screen's size and the cursor.
void gettextinfo(text_info* info);
/// Fills the current window with blanks in the current attribute; the cursor goes to (1, 1).
void clrscr();
/// Blanks the cursor's row of the window from the cursor to the window's right edge.
void clreol();
/// Writes a string at the cursor in the current attribute ("\r", "\n", bell and backspace
/// act); returns its last character.
int cputs(const char* text);
/// Writes one character as cputs does; returns it.
int putch(int c);
/// Copies the cells of a screen rectangle, character then attribute, row by row, into
/// `destination`; returns 1, or 0 (copying nothing) for a rectangle not on the screen.
int gettext(int left, int top, int right, int bottom, void* destination);
/// Writes cells laid out as gettext gives them into a screen rectangle; returns 1, or 0.
int puttext(int left, int top, int right, int bottom, const void* source);
/// Copies a screen rectangle so that its top left corner lands on (destleft, desttop); the two
/// may overlap. Returns 1, or 0 when either is not on the screen.
int movetext(int left, int top, int right, int bottom, int destleft, int desttop);
/// 0 hides the cursor, 1 makes it a solid block, 2 the normal underline.
void _setcursortype(int type);

/// Formatted output through putch: "\n" moves down a row and "\r" to column 1, as cputs does.
/// Returns the number of characters written.
int cprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
/// Reads a line from the keyboard with echo (Backspace edits it, Enter ends it) and converts it
/// as sscanf does; returns the number of fields stored, or -1 (EOF) for an empty line.
int cscanf(const char* format, ...) __attribute__((format(scanf, 1, 2)));
/// buffer[0] is the room for the line with its terminating zero (buffer has buffer[0] + 2
/// bytes); reading stops at Enter or when it is full. The line goes to buffer + 2, its length to
/// buffer[1]. Echoes as it reads; returns buffer + 2.
char* cgets(char* buffer);
/// getch with the character echoed through putch (keys without a character are not echoed).
int getche();
/// Writes the prompt and reads up to 8 characters without echo until Enter; the result lives in
/// a static buffer until the next call. C linkage: it is the C library's getpass too, which the
/// program's other headers may declare.
extern "C" char* getpass(const char* prompt);
/// Puts a blank row in the current attribute at the cursor's row of the window, the rows below
/// moving down (the bottom one is lost).
void insline();
/// Takes the cursor's row out of the window, the rows below moving up (see insline).
void delline();
/// Sets the high-intensity bit of the text colour.
void highvideo();
/// Clears the high-intensity bit of the text colour.
void lowvideo();
/// Gives back the attribute that the console had at the start.
void normvideo();
/// C80, BW80 and LASTMODE reset the window, the attribute and the screen; modes that the 80x25
/// screen cannot show leave everything as it is.
void textmode(int mode);
/// Whether console output goes straight to video memory or through the BIOS: both give the same
/// cells here; kept for programs that set it.
extern "C" int directvideo;

/// Whether a key is waiting (the byte pushed back by ungetch included); does not take it.
int kbhit();
/// Takes the next key's character, waiting for one; a key without a character (an arrow, a
/// function key, ALT with a key) gives 0 and then its scan code.
int getch();
/// Pushes one byte back for the next getch(); returns it, or -1 while a byte is already pending.
int ungetch(int c);

}  // namespace pickwell

#pragma GCC visibility pop
