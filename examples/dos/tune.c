/* TUNE - plays a little tune on the PC speaker with sound, delay and nosound, showing each note
   as it sounds; any key ends it early. */
#include <conio.h>
#include <dos.h>

struct note {
    const char *name;
    unsigned hz;       /* 0: a rest */
    unsigned length;   /* milliseconds */
};

static const struct note tune[] = {
    {"C", 262, 150}, {"E", 330, 150}, {"G", 392, 150}, {"C'", 523, 300}, {"-", 0, 150},
    {"G", 392, 150}, {"C'", 523, 450},
};

int main(void)
{
    unsigned i, played = 0;

    textattr(0x1E);
    clrscr();
    gotoxy(34, 8);
    cputs("TUNE");
    for (i = 0; i < sizeof tune / sizeof tune[0] && !kbhit(); i++) {
        gotoxy(10 + 6 * i, 12);
        cputs(tune[i].name);
        if (tune[i].hz != 0) {
            sound(tune[i].hz);
            played++;
        }
        delay(tune[i].length);
        nosound();
        delay(20);
    }
    while (kbhit())
        getch();

    textattr(0x07);
    clrscr();
    cprintf("%u notes played.\r\n", played);
    return 0;
}
