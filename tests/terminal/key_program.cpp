// A program for the terminal host's key tests that asks nothing of the host: it appends each byte
// that getch() returns (0 and the scan code for a key without a character) to the top row as two
// hex digits, and ends when it reads 'q'.
#include <cstdio>

#include <pickwell/classic.h>

int main() {
    gotoxy(1, 2);
    cputs("ready");
    for (int col = 1; col < 78; col += 3) {
        const int c = getch();
        if (c == 'q') return 0;
        char byte[4];
        std::snprintf(byte, sizeof byte, "%02X ", c);
        gotoxy(col, 1);
        cputs(byte);
    }
    return 0;
}
