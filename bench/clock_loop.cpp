// A program that draws without pause: the time to the microsecond and a pass count, printed in a
// kbhit loop, as a clock of the DOS era does, until a key. `--every-change` gives the host every
// change (no frame pacing), for comparison.
#include <chrono>
#include <cstring>

#include <pickwell/conio.h>
#include <pickwell/pc_settings.h>

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--every-change") == 0)
        pickwell::console::set_frame_interval(std::chrono::nanoseconds::zero());
    pickwell::clrscr();
    pickwell::cputs("clock loop ready");
    const auto start = std::chrono::steady_clock::now();
    long passes = 0;
    while (!pickwell::kbhit()) {
        const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::steady_clock::now() - start)
                            .count();
        pickwell::gotoxy(30, 12);
        pickwell::cprintf("%10ld us  %8ld passes", static_cast<long>(us), ++passes);
    }
    pickwell::getch();
    pickwell::clrscr();
    return 0;
}
