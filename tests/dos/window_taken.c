/* A DOS-era program whose range at 0xB8000000 is taken before the DOS platform starts: it must be
   told so in one line, and MK_FP must still reach video memory. */
#define _GNU_SOURCE
#include <sys/mman.h>

#include <dos.h>
#include <stdio.h>

/* Before every C++ initializer, the DOS platform's included. */
__attribute__((constructor(101))) static void take_the_range(void)
{
    mmap((void *)0xB8000000L, 4096, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE,
         -1, 0);
}

int main(void)
{
    char far *video = (char far *)MK_FP(0xB800, 0);
    video[0] = 'x';
    printf("MK_FP %s; B000 %s\n", peekb(0xB800, 0) == 'x' ? "works" : "fails",
           (char far *)MK_FP(0xB000, 0) == (char far *)0xB0000000L ? "mapped" : "not mapped");
    return 0;
}
