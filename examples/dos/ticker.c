/* TICKER - an INT 1Ch hook counts the timer's ticks and draws a stopwatch straight into video
   memory while the program waits for a key; at the end it compares its count with the BIOS's tick
   count at 0040:006C. */
#include <conio.h>
#include <dos.h>

#define TICKS_PER_SECOND 18.2065

static void interrupt (*old_hook)();
static volatile unsigned long ticks = 0;
static char far *screen;

/* Called 18.2 times a second. It may touch memory and video memory, not the console. */
static void interrupt tick()
{
    static const char digits[] = "0123456789";
    unsigned long tenths = (unsigned long)(ticks * 10 / TICKS_PER_SECOND);
    char far *p = screen + (11 * 80 + 36) * 2;
    ticks++;
    p[0] = digits[tenths / 6000 % 10];
    p[2] = digits[tenths / 600 % 10];
    p[4] = ':';
    p[6] = digits[tenths / 100 % 6];
    p[8] = digits[tenths / 10 % 10];
    p[10] = '.';
    p[12] = digits[tenths % 10];
    old_hook();
}

static unsigned long bios_ticks(void)
{
    return (unsigned long)(unsigned)peek(0x40, 0x6C) | (unsigned long)(unsigned)peek(0x40, 0x6E) << 16;
}

int main(void)
{
    unsigned long start, counted, passed;

    screen = (char far *)MK_FP(0xB800, 0);
    _setcursortype(_NOCURSOR);
    textattr(0x1F);
    clrscr();
    gotoxy(30, 10);
    cputs("TICKER - INT 1Ch hook");
    gotoxy(28, 14);
    cputs("press any key to stop");

    start = bios_ticks();
    old_hook = getvect(0x1C);
    setvect(0x1C, tick);
    while (!kbhit())
        ;
    setvect(0x1C, old_hook);
    counted = ticks;
    passed = bios_ticks() - start;
    getch();

    textattr(0x07);
    _setcursortype(_NORMALCURSOR);
    clrscr();
    cprintf("The hook counted %lu ticks, the BIOS %lu.\r\n", counted, passed);
    return 0;
}
