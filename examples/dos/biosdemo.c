/* BIOSDEMO - the video, keyboard, timer and DOS functions called through int86 and intdosx: a
   framed window, the keys pressed with their scan codes, the timer's ticks. Esc ends the program
   through DOS with exit code 0. */
#include <dos.h>

#define VIDEO 0x10
#define KEYBOARD 0x16
#define TIMER 0x1A

static union REGS r;

static void set_cursor(int row, int col)
{
    r.h.ah = 0x02;
    r.h.bh = 0;
    r.h.dh = row;
    r.h.dl = col;
    int86(VIDEO, &r, &r);
}

static void teletype(const char *s)
{
    for (; *s; s++) {
        r.h.ah = 0x0E;
        r.h.al = *s;
        int86(VIDEO, &r, &r);
    }
}

/* Scrolls the rectangle up by `lines` (0: clears it), white on blue coming in. */
static void scroll_up(int lines, int top, int left, int bottom, int right)
{
    r.h.ah = 0x06;
    r.h.al = lines;
    r.h.bh = 0x1F;
    r.h.ch = top;
    r.h.cl = left;
    r.h.dh = bottom;
    r.h.dl = right;
    int86(VIDEO, &r, &r);
}

static void write_repeated(int row, int col, char ch, int attr, int count)
{
    set_cursor(row, col);
    r.h.ah = 0x09;
    r.h.al = ch;
    r.h.bh = 0;
    r.h.bl = attr;
    r.x.cx = count;
    int86(VIDEO, &r, &r);
}

static void hex(unsigned value, int digits)
{
    char text[5];
    int i;
    for (i = digits - 1; i >= 0; i--, value >>= 4)
        text[i] = "0123456789ABCDEF"[value & 15];
    text[digits] = 0;
    teletype(text);
}

int main(void)
{
    static char greeting[] = "Keys are read through INT 16h; Esc ends.$";
    struct SREGS s;
    unsigned key, mode, columns;

    r.h.ah = 0x00;              /* 80x25 colour text, cleared */
    r.h.al = 0x03;
    int86(VIDEO, &r, &r);

    scroll_up(0, 4, 10, 18, 69);    /* a blue window for the keys */
    write_repeated(3, 10, '=', 0x1E, 60);
    write_repeated(19, 10, '=', 0x1E, 60);

    set_cursor(1, 10);
    segread(&s);
    s.ds = FP_SEG(greeting);
    r.x.dx = FP_OFF(greeting);
    r.h.ah = 0x09;
    intdosx(&r, &r, &s);

    r.h.ah = 0x0F;
    int86(VIDEO, &r, &r);
    mode = r.h.al;
    columns = r.h.ah;
    set_cursor(21, 10);
    teletype("Video mode ");
    hex(mode, 2);
    teletype(", columns ");
    hex(columns, 2);

    set_cursor(5, 12);
    for (;;) {
        r.h.ah = 0x00;
        int86(KEYBOARD, &r, &r);
        key = r.x.ax;
        if ((key & 0xFF) == 27)
            break;
        teletype("scan ");
        hex(key >> 8, 2);
        teletype(" char ");
        hex(key & 0xFF, 2);
        r.h.ah = 0x02;
        int86(KEYBOARD, &r, &r);
        teletype(" shift ");
        hex(r.h.al, 2);
        r.h.ah = 0x00;
        int86(TIMER, &r, &r);
        teletype(" ticks ");
        hex(r.x.cx, 4);
        hex(r.x.dx, 4);

        r.h.ah = 0x03;          /* the next row of the window, scrolling it when full */
        r.h.bh = 0;
        int86(VIDEO, &r, &r);
        if (r.h.dh < 17) {
            set_cursor(r.h.dh + 1, 12);
        } else {
            scroll_up(1, 5, 11, 17, 68);
            set_cursor(17, 12);
        }
    }

    r.h.ah = 0x4C;
    r.h.al = 0;
    intdos(&r, &r);
    return 1;                   /* not reached */
}
