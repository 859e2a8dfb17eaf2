/* <conio.h> for programs of the DOS era, on the emulated PC. In C++ it is <pickwell/conio.h> with
   its names in the global namespace; in C it declares the same functions with C linkage. */
#ifndef PICKWELL_DROP_IN_CONIO_H
#define PICKWELL_DROP_IN_CONIO_H

#if defined(__cplusplus) && !defined(PICKWELL_C_DECLARATIONS)
#include <pickwell/classic_conio.h>
#else
#include <pickwell/console_constants.h>
#include <pickwell/text_info.h>
#endif

#include <pickwell/dos_platform.h>

#if !defined(__cplusplus) || defined(PICKWELL_C_DECLARATIONS)
/* The C library has a gettext of its own (message catalogues): this one goes by another name. */
#define gettext pickwell_gettext

PICKWELL_C_BEGIN

extern int _wscroll;
extern int directvideo;

void window(int left, int top, int right, int bottom);
void gotoxy(int x, int y);
int wherex(void);
int wherey(void);
void textcolor(int color);
void textbackground(int color);
void textattr(int attribute);
void highvideo(void);
void lowvideo(void);
void normvideo(void);
void textmode(int mode);
void gettextinfo(struct text_info* info);
void clrscr(void);
void clreol(void);
void insline(void);
void delline(void);
int cputs(const char* text);
int putch(int c);
int cprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
int gettext(int left, int top, int right, int bottom, void* destination);
int puttext(int left, int top, int right, int bottom, const void* source);
int movetext(int left, int top, int right, int bottom, int destleft, int desttop);
void _setcursortype(int type);

int kbhit(void);
int getch(void);
int getche(void);
int ungetch(int c);
char* cgets(char* buffer);
int cscanf(const char* format, ...) __attribute__((format(scanf, 1, 2)));
char* getpass(const char* prompt);

PICKWELL_C_END
#endif

#endif
