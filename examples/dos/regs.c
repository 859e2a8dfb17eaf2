/* REGS - the BIOS and DOS through the pseudo-registers and geninterrupt: the DOS version, the
   current drive, a string printed by DOS, the cursor set by the BIOS, and a key read through
   INT 16h with its scan code. */
#include <dos.h>

static const char greeting[] = "REGS - pseudo-registers at work.$";

static void print_dos(const char *s)
{
    for (; *s; s++) {
        _DL = *s;
        _AH = 0x02;
        geninterrupt(0x21);
    }
}

static void print_hex(unsigned value)
{
    static const char digits[] = "0123456789ABCDEF";
    char text[3];
    text[0] = digits[(value >> 4) & 15];
    text[1] = digits[value & 15];
    text[2] = 0;
    print_dos(text);
}

static void print_decimal(unsigned value)
{
    char text[6];
    int n = 5;
    text[5] = 0;
    do
        text[--n] = (char)('0' + value % 10);
    while ((value /= 10) != 0 && n > 0);
    print_dos(text + n);
}

static void cursor_to(int row, int col)
{
    _AH = 0x02;
    _BH = 0;
    _DH = row;
    _DL = col;
    geninterrupt(0x10);
}

int main(void)
{
    unsigned major, minor, drive, scan, ch;

    _AX = 0x0600; /* clear the screen, light grey on black */
    _BH = 0x07;
    _CX = 0;
    _DX = 0x184F;
    geninterrupt(0x10);

    cursor_to(1, 2);
    _DX = FP_OFF(greeting);
    _AH = 0x09;
    geninterrupt(0x21);

    _AH = 0x30;
    geninterrupt(0x21);
    major = _AL;
    minor = _AH;
    _AH = 0x19;
    geninterrupt(0x21);
    drive = _AL;
    cursor_to(3, 2);
    print_dos("DOS ");
    print_decimal(major);
    print_dos(".");
    print_decimal(minor);
    print_dos(" on drive ");
    _DL = 'A' + drive;
    _AH = 0x02;
    geninterrupt(0x21);
    print_dos(":");

    _AH = 0x4A; /* not there: carry set */
    geninterrupt(0x21);
    cursor_to(4, 2);
    print_dos(_FLAGS & 1 ? "INT 21h 4Ah fails with carry set." : "INT 21h 4Ah succeeded?");

    cursor_to(6, 2);
    print_dos("Press a key: ");
    _AH = 0x00;
    geninterrupt(0x16);
    scan = _AH;
    ch = _AL;
    print_dos("scan ");
    print_hex(scan);
    print_dos(" char ");
    print_hex(ch);
    cursor_to(8, 2);
    print_dos("Press a key to end.");
    _AH = 0x00;
    geninterrupt(0x16);
    return 0;
}
