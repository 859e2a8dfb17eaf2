// Two settings of the emulated PC that depend on the kind of program it runs: how long a program
// that is only waiting may be left asleep, and where its standard output and standard error go
// while they are the terminal the screen is drawn on.
#pragma once

#include <chrono>

#pragma GCC visibility push(default)

namespace pickwell::console {

// The PC's timer ticks 1193182 / 65536 times a second, every 54.9254 ms.
inline constexpr std::chrono::nanoseconds kTimerTick{54'925'439};

// How long the host may sleep at an input query of a program that is idle: one that, since its
// previous query, got no event, drew nothing, read none of the PC's clocks and spent next to no
// time (Machine::kBusyWaitGap). A program that does any of these is running and is never put to
// sleep.
enum class IdleSleep {
    // Until the next input event: no wake-ups at all. Right for programs whose loops wait only
    // for input, as those of the menu library do.
    until_input,
    // Until the next timer tick at the latest: for programs that may wait on a clock the PC
    // cannot see (time(), their own reading of the system clock).
    until_timer_tick,
};

// Where what the program writes to standard output and standard error goes while both the
// program and the host use the same terminal. Redirected to a file or a pipe, they are left alone.
enum class ProgramOutput {
    // Kept (the last 64 KB, with a line saying how much was cut) and written to the terminal's
    // main screen after the program ends, so that nothing is written over the screen and a
    // crash message is still seen.
    kept_until_exit,
    // The console's DOS text output: at the cursor, in the current attribute, with '\n' as CR LF,
    // backspace, bell, tabs to every eighth column and scrolling. What the program writes
    // through the C and C++ streams is there at once, in order with the console calls; what it
    // writes straight to descriptors 1 and 2, at its next input query.
    dos_text,
};

struct PcSettings {
    IdleSleep idle_sleep = IdleSleep::until_input;
    ProgramOutput output = ProgramOutput::kept_until_exit;
};

// The settings in force; they belong to the process and outlive install().
const PcSettings& pc_settings();
void set_pc_settings(const PcSettings& settings);

// One display interval at 60 frames a second.
inline constexpr std::chrono::nanoseconds kDisplayInterval{16'666'667};

// The shortest time between two frames that the host is given while a program draws without
// pause (kDisplayInterval unless set): a screen changed sooner after the last frame is shown at
// the first query after the interval, or before the host waits or the program sleeps, whichever
// comes first. Zero gives the host every change at the query that follows it.
std::chrono::nanoseconds frame_interval();
void set_frame_interval(std::chrono::nanoseconds interval);

}  // namespace pickwell::console

#pragma GCC visibility pop
