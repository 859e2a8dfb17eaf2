/* EXTRAS - the DOS compilers' runtime beyond the console: numbers in any radix, case changes and
   comparisons, random numbers, the far heap and the memory left, max and min, and the files of
   the current directory found with findfirst. */
#include <alloc.h>
#include <conio.h>
#include <dir.h>
#include <mem.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(void)
{
    char text[40], name[20];
    char far *block;
    struct ffblk file;
    int i, rolls[6], found, done;

    clrscr();
    cputs("EXTRAS - the runtime of the DOS compilers\r\n\r\n");
    cprintf("1994 is %s in binary, %s in hex\r\n", itoa(1994, text, 2), itoa(1994, name, 16));
    strcpy(name, "Turbo Prog");
    cprintf("%s, %s; ", strupr(name), strlwr(strcpy(text, "MiXeD")));
    cprintf("stricmp says %s\r\n", stricmp("README.TXT", "readme.txt") == 0 ? "equal" : "not equal");
    cprintf("max(3, 8) = %d, min(3, 8) = %d\r\n", max(3, 8), min(3, 8));

    srand(1994);
    memset(rolls, 0, sizeof rolls);
    for (i = 0; i < 600; i++)
        rolls[random(6)]++;
    cprintf("600 dice:");
    for (i = 0; i < 6; i++)
        cprintf(" %d", rolls[i] > 0 ? i + 1 : 0);
    cputs(" all seen\r\n");
    randomize();

    block = (char far *)farmalloc(100000L);
    setmem(block, 60000U, 'x');
    cprintf("farmalloc(100000): %s, memory left: %s\r\n", block[59999] == 'x' ? "ok" : "failed",
            farcoreleft() > 100000L ? "plenty" : "little");
    farfree(block);

    found = 0;
    for (done = findfirst("*.*", &file, 0); !done; done = findnext(&file))
        found++;
    cprintf("%d files here\r\n", found);
    cputs("\r\nPress a key to end.");
    getch();
    flushall();
    return 0;
}
