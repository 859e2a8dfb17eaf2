/* What a DOS-era program meets in a page where a page differs from a terminal: each line shows
   one result; a key then writes through a literal far pointer, which stops the program. */
#include <conio.h>
#include <dos.h>
#include <process.h>
#include <stdio.h>

static volatile int ticks;

static void interrupt count_tick(void)
{
    ticks++;
}

int main(void)
{
    void interrupt (*old)(void) = getvect(0x1C);
    int shell, input;

    setvect(0x1C, count_tick);
    delay(300);
    setvect(0x1C, old);
    shell = system("echo hello");
    input = getchar();
    cprintf("ticks %s\r\n", ticks > 0 ? "counted" : "none");
    cprintf("system %d\r\n", shell);
    cprintf("getchar %d\r\n", input);
    getch();
    *(char far *)0xB8000000L = 'X';
    cputs("after the literal pointer");
    getch();
    return 0;
}
