// The PC's time, measured:
// - the idle table: loops that do W microseconds of work between kbhit() calls, each run for a
//   while with sleeping switched off (a host that never waits) and under both idle settings (a
//   host that really sleeps until the deadline it is given), with their passes per second, the
//   ratio to the free-running loop and the CPU they used; and a loop that draws every tenth pass;
// - a program that draws without pause (clock_loop) in an 80x25 pseudo-terminal: the bytes a
//   second it sends to the terminal and the CPU it takes, with frame pacing and without.
//
//   pc_time_bench [--seconds S] [--programs DIR]
#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <thread>

#include <pickwell/conio.h>
#include <pickwell/host.h>
#include <pickwell/pc_settings.h>

#include "bench/session/drawing_program.h"
#include "console/machine.h"

namespace {

using Clock = std::chrono::steady_clock;
using pickwell::console::Deadline;
using pickwell::console::IdleSleep;

double thread_cpu_seconds() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// A host with no input that sleeps as long as it is allowed to (never, with sleeping off); a
// wait without bound lasts until the run's end, as a program at rest would wait for a key.
class SleepingHost : public pickwell::console::Host {
  public:
    SleepingHost(bool sleeps, Clock::time_point end) : sleeps_(sleeps), end_(end) {}
    bool has_mouse() const override { return false; }
    void present(const pickwell::console::Frame&) override {}
    std::optional<pickwell::console::InputEvent> next_event(Deadline deadline) override {
        if (!sleeps_ || !deadline.waits()) return std::nullopt;
        std::this_thread::sleep_until(std::min(deadline.when(), end_));
        return std::nullopt;
    }
    void beep() override {}

  private:
    bool sleeps_;
    Clock::time_point end_;
};

struct LoopResult {
    double passes_per_second = 0;
    double cpu_percent = 0;
};

void work_for(std::chrono::nanoseconds span) {
    const auto end = Clock::now() + span;
    while (span.count() > 0 && Clock::now() < end) {
    }
}

LoopResult run_loop(std::chrono::nanoseconds work, int draw_every, bool sleeps, IdleSleep sleep,
                    double seconds) {
    pickwell::console::set_pc_settings({.idle_sleep = sleep});
    const auto start = Clock::now();
    const auto end =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    pickwell::console::install(std::make_unique<SleepingHost>(sleeps, end));
    const double cpu_start = thread_cpu_seconds();
    long passes = 0;
    while (Clock::now() < end) {
        work_for(work);
        if (draw_every != 0 && passes % draw_every == 0) {
            pickwell::gotoxy(1, 1);
            pickwell::cprintf("%ld", passes);
        }
        pickwell::kbhit();
        ++passes;
    }
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    return {static_cast<double>(passes) / elapsed,
            100.0 * (thread_cpu_seconds() - cpu_start) / elapsed};
}

void idle_table(double seconds) {
    std::printf("Idle table (%.1f s a run): passes per second, ratio to sleeping off, CPU %%\n",
                seconds);
    std::printf("| work between kbhit() | sleeping off | until_input | until_timer_tick |\n");
    std::printf("|---|---:|---:|---:|\n");
    struct Row {
        int us;
        int draw_every;
    };
    for (const Row row : {Row{0, 0}, Row{1, 0}, Row{5, 0}, Row{20, 0}, Row{40, 0}, Row{60, 0},
                          Row{200, 0}, Row{20, 10}}) {
        const std::chrono::microseconds work(row.us);
        const LoopResult off =
            run_loop(work, row.draw_every, false, IdleSleep::until_input, seconds);
        const LoopResult input =
            run_loop(work, row.draw_every, true, IdleSleep::until_input, seconds);
        const LoopResult tick =
            run_loop(work, row.draw_every, true, IdleSleep::until_timer_tick, seconds);
        std::printf("| %d us%s | %.0f (%.0f%%) | %.0f = %.3f (%.1f%%) | %.0f = %.3f (%.1f%%) |\n",
                    row.us, row.draw_every ? ", drawing every 10th pass" : "",
                    off.passes_per_second, off.cpu_percent, input.passes_per_second,
                    input.passes_per_second / off.passes_per_second, input.cpu_percent,
                    tick.passes_per_second, tick.passes_per_second / off.passes_per_second,
                    tick.cpu_percent);
    }
    pickwell::console::set_pc_settings({});
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 1.0;
    std::string programs = PICKWELL_BIN_DIR;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--seconds")
            seconds = std::atof(argv[i + 1]);
        else if (option == "--programs")
            programs = argv[i + 1];
        else {
            std::cerr << "usage: pc_time_bench [--seconds S] [--programs DIR]\n";
            return 2;
        }
    }
    try {
        idle_table(seconds);
        bench::print_drawing(std::cout, programs + "/clock_loop", 3 * seconds);
    } catch (const std::exception& e) {
        std::cerr << "pc_time_bench: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
