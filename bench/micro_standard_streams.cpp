// A line of text written to the console on the DOS settings through each way a program has:
// printf, std::cout and putchar on the standard streams connected to the console, and cprintf,
// on the headless host (whose streams count as the screen's terminal here). The streams add
// their own formatting and buffering to the console's work and no system call.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <iostream>
#include <memory>

#include <pickwell/conio.h>
#include <pickwell/headless_host.h>
#include <pickwell/install_host.h>
#include <pickwell/pc_settings.h>

namespace {

using pickwell::console::IdleSleep;
using pickwell::console::ProgramOutput;

// A fresh machine with the streams on its console; the streams go back when it ends.
struct ConsoleStreams {
    ConsoleStreams() {
        auto host = std::make_unique<pickwell::console::HeadlessHost>(false);
        host->share_terminal(true);
        pickwell::install_host(std::move(host));
        pickwell::console::set_pc_settings({IdleSleep::until_timer_tick, ProgramOutput::dos_text});
    }
    ~ConsoleStreams() {
        pickwell::install_host(std::make_unique<pickwell::console::HeadlessHost>(false));
        pickwell::console::set_pc_settings({});
    }
};

constexpr const char* kLine = "Total for the year:";

void printf_line(int n) {
    std::printf("%s %6d\n", kLine, n);
}

void cout_line(int n) {
    std::cout << kLine << ' ' << n << '\n';
}

// Character by character, without the number.
void putchar_line(int) {
    for (const char* c = kLine; *c != '\0'; ++c)
        std::putchar(*c);
    std::putchar('\n');
}

void cprintf_line(int n) {
    pickwell::cprintf("%s %6d\r\n", kLine, n);
}

void BM_Line(benchmark::State& state, void (*write_line)(int)) {
    const ConsoleStreams streams;
    int n = 0;
    for (auto _ : state)
        write_line(++n);
}
BENCHMARK_CAPTURE(BM_Line, printf, &printf_line);
BENCHMARK_CAPTURE(BM_Line, cout, &cout_line);
BENCHMARK_CAPTURE(BM_Line, putchar, &putchar_line);
BENCHMARK_CAPTURE(BM_Line, cprintf, &cprintf_line);

}  // namespace

BENCHMARK_MAIN();
