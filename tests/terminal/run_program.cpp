// A program for the end-to-end tests of how the PC runs programs that are not menu programs:
// what they write to standard output and standard error, how they compute and wait, and what
// their last screen leaves behind. Its first argument picks what it does:
//   report     draws, prints a report with printf, waits for a key and leaves the report shown
//   crash      draws, writes a message to std::cerr, then aborts
//   flood      writes 1 MB without reading input, then waits for a key
//   escapes    writes what would change the terminal's state (the alternate screen, a title,
//              mouse reports, erasing, invalid UTF-8, an unfinished sequence) between text, runs
//              "clear" through the C library's system(), then waits for a key
//   isatty     tells whether its standard output is a terminal, then waits for a key
//   dos        prints a prompt without a newline as DOS text, waits for a key, prints "done"
//   compute    works for a while, asking kbhit() between its steps, then shows that it is done
//   wait       waits half a second of wall-clock time under the tick setting, asking kbhit()
//   no_memory  opens a menu with no memory left for its screen save
//   scripts    draws CJK, an emoji and a letter with a combining mark through the modern layer,
//              waits for a key and leaves them on its last screen
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include <pickwell/classic.h>
#include <pickwell/pc_settings.h>
#include <pickwell/pickwell.h>

#include "tests/library/malloc_seam.h"

namespace {

// Draws and shows the program's screen: the terminal is set up from here on.
void draw_frame() {
    textattr(0x1F);
    clrscr();
    gotoxy(30, 12);
    cputs("the program's screen");
    kbhit();
}

// One step of work: 2 ms of this thread's CPU time.
void step() {
    timespec start{}, now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    do {
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    } while ((now.tv_sec - start.tv_sec) * 1'000'000'000L + (now.tv_nsec - start.tv_nsec) <
             2'000'000L);
}

int report() {
    draw_frame();
    for (int line = 1; line <= 3; ++line)
        std::printf("report line %d\n", line);
    getch();
    return 0;
}

int crash() {
    draw_frame();
    std::cerr << "fatal: the sky fell" << std::endl;
    std::abort();
}

int flood() {
    draw_frame();
    const std::string line(99, 'x');
    for (int i = 0; i < 10'000; ++i)
        std::printf("%s\n", line.c_str());
    std::printf("flood end\n");
    getch();
    return 0;
}

int escapes() {
    draw_frame();
    std::printf(
        "first \x1b[?1049h\x1b]2;a stolen title\x07\x1b[?1000h\x1b[?1006h\x1b[?25l"
        "Gr\xc3\xbc\xc3\x9f \xff\xc3( bad\tend\r\n\x9b\xc2\x9b"
        "2J\x1b[3J"
        "last line\n\x1b[?10");
    std::fflush(stdout);
    if (std::system("clear") != 0) return 3;
    getch();
    return 0;
}

int tell_isatty() {
    draw_frame();
    std::printf("standard output is a terminal: %d\n", ::isatty(1));
    getch();
    return 0;
}

int dos_text() {
    pickwell::console::set_pc_settings(
        {.idle_sleep = pickwell::console::IdleSleep::until_timer_tick,
         .output = pickwell::console::ProgramOutput::dos_text});
    textattr(0x1E);
    clrscr();
    std::printf("Press a key: ");
    getch();
    std::printf("done\n");
    return 0;
}

int compute() {
    draw_frame();
    int steps = 0;
    while (!kbhit() && steps < 250) {
        step();
        ++steps;
    }
    clrscr();
    cputs(steps == 250 ? "computed 250 steps" : "stopped by a key");
    return 0;
}

int wait_for_time() {
    pickwell::console::set_pc_settings(
        {.idle_sleep = pickwell::console::IdleSleep::until_timer_tick});
    draw_frame();
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (!kbhit() && std::chrono::steady_clock::now() < end) {
    }
    clrscr();
    cputs("waited half a second");
    return 0;
}

item fruits[] = {{" Apple ", 'A', FALSE}, {" Pear ", 'P', FALSE}};
txmenu fruit_menu(30, 10, 2, fruits, VERT, nullptr);

// Ends before its first input query, so the terminal is never set up.
int no_memory() {
    textattr(0x1F);
    clrscr();
    cputs("the program's screen");
    gotoxy(1, 20);
    fruit_menu.initialize();
    library_tests::refuse_malloc_after(0);
    fruit_menu.open();
    return 0;
}

int scripts() {
    pickwell::draw_text({3, 2}, "\u4F60\u597D \U0001F44B e\u0301 done", pickwell::Color::white,
                        pickwell::Color::blue);
    getch();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view what = argc > 1 ? argv[1] : "";
    if (what == "report") return report();
    if (what == "crash") return crash();
    if (what == "flood") return flood();
    if (what == "escapes") return escapes();
    if (what == "isatty") return tell_isatty();
    if (what == "dos") return dos_text();
    if (what == "compute") return compute();
    if (what == "wait") return wait_for_time();
    if (what == "no_memory") return no_memory();
    if (what == "scripts") return scripts();
    return 2;
}
