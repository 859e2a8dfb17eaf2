/* LEDGER - a ledger of 48 lines on the 80x50 screen of textmode(C4350). Up and Down move the
   cursor from line to line, a letter or a digit marks the line, Esc goes back to the text mode
   there was before and ends with the count of lines marked. */
#include <conio.h>
#include <stdio.h>

#define ESC 27
#define UP 72
#define DOWN 80
#define MARK_COLUMN 40

int main(void)
{
    struct text_info screen;
    int lines, line = 1, marked = 0, key, row;

    textmode(C4350);
    gettextinfo(&screen);
    lines = screen.screenheight - 2;
    textattr(WHITE + (BLUE << 4));
    clrscr();
    cprintf(" LEDGER on a screen of %d columns and %d rows", screen.screenwidth,
            screen.screenheight);
    textattr(LIGHTGRAY + (BLUE << 4));
    for (row = 2; row <= lines + 1; ++row) {
        gotoxy(1, row);
        cprintf("%4d  entry %-2d .......................", row - 1, row - 1);
    }
    textattr(BLACK + (CYAN << 4));
    gotoxy(1, screen.screenheight);
    clreol();
    cputs(" Up/Down: line   a letter: mark it   Esc: end");
    textattr(YELLOW + (BLUE << 4));
    _setcursortype(_NORMALCURSOR);
    for (;;) {
        gotoxy(MARK_COLUMN, line + 1);
        key = getch();
        if (key == ESC) break;
        if (key == 0) {
            key = getch();
            if (key == UP && line > 1) --line;
            if (key == DOWN && line < lines) ++line;
        } else if (key > ' ' && key < 127) {
            putch(key);
            ++marked;
            if (line < lines) ++line;
        }
    }
    textmode(LASTMODE);
    printf("%d of %d lines marked.\n", marked, lines);
    return 0;
}
