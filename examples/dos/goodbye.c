/* GOODBYE - a framed screen that waits for a key, then leaves a message behind when it ends. */
#include <conio.h>

int main(void)
{
    int i;

    textbackground(CYAN);
    textcolor(BLACK);
    clrscr();
    window(20, 8, 60, 16);
    textbackground(BLUE);
    textcolor(WHITE);
    clrscr();
    for (i = 1; i < 41; i++) {
        gotoxy(i, 1);
        putch(0xC4);
        gotoxy(i, 9);
        putch(0xC4);
    }
    gotoxy(12, 4);
    cputs("GOODBYE - the demo");
    gotoxy(12, 6);
    highvideo();
    cputs("Press any key ...");
    getch();

    window(1, 1, 80, 25);
    normvideo();
    clrscr();
    cputs("Thank you for trying GOODBYE.\r\n");
    cputs("Have a nice day!\r\n");
    return 0;
}
