// A program as the DOS era wrote them in C++, compiled unmodified against the drop-in headers
// (as C++17, next to the C library's own headers): a keyboard hook written as an interrupt
// routine that chains to the old one, far pointers into video memory, and the clock.
#include <bios.h>
#include <conio.h>
#include <dos.h>
#include <stdio.h>
#include <time.h>
#include <unistd.h>

#include "tests/dos/era_program.h"

namespace era_program {

static void interrupt (*old_keyboard)(...);
static int key_events = 0;

static void interrupt keyboard_hook(...) {
    ++key_events;
    old_keyboard();
}

int main() {
    old_keyboard = getvect(9);
    setvect(9, keyboard_hook);

    char far* screen = (char far*)MK_FP(0xB800, 0);
    struct time now;
    gettime(&now);
    textattr(YELLOW + (BLUE << 4));
    cprintf("%02d:%02d", now.ti_hour, now.ti_min);
    screen[160] = 'K';
    screen[161] = LIGHTRED;

    const int key = getch();
    setvect(9, old_keyboard);
    gotoxy(1, 3);
    cprintf("key %c, %d events, %ld", key, key_events, (long)(time(NULL) > 0));
    return bioskey(1) == 0 ? 0 : 1;
}

}  // namespace era_program
