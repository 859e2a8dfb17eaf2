/* VIDLIT - writes the screen straight into video memory through a literal far pointer, as
   programs of the era did: a frame of double lines, a title and a colour bar, then waits for a
   key. */
#include <conio.h>

#define COLS 80

static char far *screen = (char far *)0xB8000000L;

static void put(int col, int row, char ch, char attr)
{
    char far *cell = screen + (row * COLS + col) * 2;
    cell[0] = ch;
    cell[1] = attr;
}

static void put_text(int col, int row, const char *text, char attr)
{
    while (*text)
        put(col++, row, *text++, attr);
}

int main(void)
{
    int col, row;

    for (row = 0; row < 25; row++)
        for (col = 0; col < COLS; col++)
            put(col, row, ' ', 0x17);
    for (col = 10; col < 70; col++) {
        put(col, 5, (char)0xCD, 0x1E);
        put(col, 15, (char)0xCD, 0x1E);
    }
    for (row = 6; row < 15; row++) {
        put(10, row, (char)0xBA, 0x1E);
        put(69, row, (char)0xBA, 0x1E);
    }
    put(10, 5, (char)0xC9, 0x1E);
    put(69, 5, (char)0xBB, 0x1E);
    put(10, 15, (char)0xC8, 0x1E);
    put(69, 15, (char)0xBC, 0x1E);
    put_text(30, 8, "VIDLIT - B800:0000", 0x1F);
    for (col = 0; col < 16; col++)
        put(32 + col, 11, (char)0xDB, (char)col);
    put_text(27, 13, "Press a key to end.", 0x17);
    getch();
    for (row = 0; row < 25; row++)
        for (col = 0; col < COLS; col++)
            put(col, row, ' ', 0x07);
    return 0;
}
