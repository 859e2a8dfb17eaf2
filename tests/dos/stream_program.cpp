#include "tests/dos/stream_program.h"

#include <conio.h>
#include <dos.h>
#include <stdio.h>
#include <string.h>

#include <iostream>
#include <string>

namespace stream_program {

void place_output() {
    clrscr();
    gotoxy(3, 5);
    printf("A-printf");
    gotoxy(3, 10);
    printf("B-flushed");
    fflush(stdout);
    gotoxy(3, 15);
    puts("C-puts");
    gotoxy(3, 20);
    putchar('D');
    std::cout << "-cout" << 7;
    window(41, 5, 60, 9);
    gotoxy(2, 1);
    printf("in window");
    gotoxy(1, 2);
    std::cerr << "cerr";
    fprintf(stderr, "+stderr");
    gotoxy(1, 3);
    printf("0123456789abcdefghijKLMNO\n");
    std::clog << "clog";
    window(1, 1, 80, 25);
    gotoxy(1, 24);
    cprintf("done");
    getch();
}

void read_input() {
    clrscr();
    cprintf("Number: ");
    int number = 0;
    const int fields = scanf("%d", &number);
    while (getchar() != '\n') {
    }
    cprintf("scanf %d %d\r\n", fields, number);
    cprintf("Name: ");
    char name[40] = "";
    if (fgets(name, sizeof name, stdin) != NULL) name[strcspn(name, "\n")] = '\0';
    cprintf("fgets [%s]\r\n", name);
    cprintf("Key: ");
    const int key = getchar();
    while (getchar() != '\n') {
    }
    cprintf("getchar %c\r\n", key);
    cprintf("Word: ");
    std::string word;
    std::cin >> word;
    std::cin.ignore(1000, '\n');
    cprintf("cin [%s]\r\n", word.c_str());
    cprintf("More: ");
    int count = 0;
    while (getchar() != EOF)
        ++count;
    cprintf("%d before the end\r\n", count);
    cprintf("done");
    getch();
}

void scan_first() {
    int number = 0;
    if (scanf("%d", &number) == 1) printf("got %d\n", number);
}

void count_with_delay() {
    for (long count = 0;; ++count) {
        gotoxy(1, 1);
        cprintf("count %ld", count);
        delay(50);
    }
}

}  // namespace stream_program
