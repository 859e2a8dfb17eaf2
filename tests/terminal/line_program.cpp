// A program for the terminal host's end-to-end tests that is not on the DOS settings: it draws a
// prompt through conio, reads a line of standard input with fgets, shows what it read and ends
// at the next key.
#include <cstdio>
#include <cstring>

#include <pickwell/classic.h>

int main() {
    clrscr();
    cputs("Your line: ");
    char line[80] = "";
    const bool read = std::fgets(line, sizeof line, stdin) != nullptr;
    line[std::strcspn(line, "\n")] = '\0';
    gotoxy(1, 3);
    cprintf(read ? "read [%s]" : "end of file", line);
    getch();
    return 0;
}
