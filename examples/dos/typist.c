/* TYPIST - type the line as it is shown. The clock in the corner keeps running while you think:
   it is redrawn when the BIOS's tick count (0040:006C) shows that time has passed. Esc gives
   up. */
#include <conio.h>
#include <dos.h>
#include <string.h>

#define LEFT 5
#define ESC 27

static const char *lesson = "The quick brown fox jumps over the lazy dog.";
static unsigned far *bios_ticks;

static void draw_clock(void)
{
    struct time now;
    gettime(&now);
    textattr(YELLOW + (BLUE << 4));
    gotoxy(71, 1);
    cprintf("%02d:%02d:%02d", now.ti_hour, now.ti_min, now.ti_sec);
}

/* Waits for a key, redrawing the clock at each tick of the timer. */
static int wait_key(int x, int y)
{
    unsigned last = *bios_ticks;
    draw_clock();
    gotoxy(x, y);
    while (!kbhit()) {
        if (*bios_ticks != last) {
            last = *bios_ticks;
            draw_clock();
            gotoxy(x, y);
        }
    }
    return getch();
}

int main(void)
{
    int length = strlen(lesson);
    int typed = 0, errors = 0, c;

    bios_ticks = (unsigned far *)MK_FP(0x40, 0x6C);
    textattr(WHITE + (BLUE << 4));
    clrscr();
    gotoxy(LEFT, 1);
    cputs("TYPIST  -  type the line below, Esc gives up");
    textattr(LIGHTGRAY + (BLUE << 4));
    gotoxy(LEFT, 10);
    cputs(lesson);

    while (typed < length) {
        c = wait_key(LEFT + typed, 12);
        if (c == ESC)
            break;
        if (c == 0) {           /* a key without a character */
            getch();
            continue;
        }
        gotoxy(LEFT + typed, 12);
        if (c == lesson[typed]) {
            textattr(LIGHTGREEN + (BLUE << 4));
        } else {
            textattr(LIGHTRED + (BLUE << 4));
            errors++;
        }
        putch(lesson[typed]);
        typed++;
    }

    textattr(WHITE + (BLUE << 4));
    gotoxy(LEFT, 15);
    cprintf("%d of %d characters typed, %d wrong.", typed, length, errors);
    gotoxy(LEFT, 17);
    cputs("Press any key.");
    wait_key(LEFT + 14, 17);
    normvideo();
    clrscr();
    return 0;
}
