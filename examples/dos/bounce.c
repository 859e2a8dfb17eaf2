/* BOUNCE - a ball bounces in a box drawn straight into video memory, one frame each 40 ms, until
   a key is pressed. */
#include <conio.h>
#include <dos.h>

#define WIDTH 80
#define TOP 3
#define BOTTOM 21
#define LEFT 10
#define RIGHT 69

static char far *screen;

static void cell(int x, int y, unsigned char ch, unsigned char attr)
{
    char far *p = screen + (y * WIDTH + x) * 2;
    p[0] = ch;
    p[1] = attr;
}

int main(void)
{
    int x = LEFT + 1, y = TOP + 1, dx = 1, dy = 1, frames = 0, i;

    screen = (char far *)MK_FP(0xB800, 0);
    _setcursortype(_NOCURSOR);
    clrscr();
    for (i = LEFT; i <= RIGHT; i++) {
        cell(i, TOP, 0xCD, 0x1E);
        cell(i, BOTTOM, 0xCD, 0x1E);
    }
    for (i = TOP + 1; i < BOTTOM; i++) {
        cell(LEFT, i, 0xBA, 0x1E);
        cell(RIGHT, i, 0xBA, 0x1E);
    }
    gotoxy(LEFT + 1, BOTTOM + 3);
    cputs("BOUNCE - press any key to stop");

    while (!kbhit()) {
        cell(x, y, ' ', 0x07);
        if (x + dx <= LEFT || x + dx >= RIGHT)
            dx = -dx;
        if (y + dy <= TOP || y + dy >= BOTTOM)
            dy = -dy;
        x += dx;
        y += dy;
        cell(x, y, 'O', 0x0E);
        frames++;
        delay(40);
    }
    getch();

    _setcursortype(_NORMALCURSOR);
    clrscr();
    cprintf("%d frames.\r\n", frames);
    return 0;
}
