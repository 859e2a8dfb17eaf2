/* A C program's calls of the DOS-era names that the C library has too, compiled against the
   drop-in header with the C library's own header after it. */
#include <conio.h>
#include <dos.h>
#include <time.h>
#include <unistd.h>

#include "tests/dos/c_program.h"

char* c_program_getpass(const char* prompt) {
    return getpass(prompt);
}

int c_program_gettext(int left, int top, int right, int bottom, void* destination) {
    return gettext(left, top, right, bottom, destination);
}

void c_program_getdate(struct date* today) {
    getdate(today);
}

int c_program_getch(void) {
    return getch();
}
