// Plays a scenario against its program in an 80x25 pseudo-terminal and measures each step:
// the bytes sent to the terminal by kind, the cells they changed and the fewest bytes that
// would have changed them, the CPU time and context switches the kernel accounted to the
// program, and for the start the times to the first byte and to the first complete frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/session/output_classes.h"
#include "bench/session/scenario.h"
#include "bench/session/syscall_trace.h"

namespace bench {

struct StepMeasure {
    const Step* step = nullptr;
    OutputClasses bytes;
    std::size_t cells_changed = 0;
    std::size_t minimum_bytes = 0;
    std::uint64_t cpu_ns = 0;
    std::uint64_t context_switches = 0;
    double seconds = 0;          // how long the step lasted
    std::uint64_t syscalls = 0;  // in a traced run (RunOptions::trace)
};

struct RunMeasure {
    std::vector<StepMeasure> steps;
    double first_byte_ms = 0;
    // The last change of cells in the first burst of output, once the start's text shows.
    double first_frame_ms = 0;
    std::uint64_t peak_resident_bytes = 0;  // just before the exit input
};

struct RunOptions {
    // Silence after which a step without an expected text counts as answered.
    milliseconds settle{40};
    // Silence that ends the first frame's burst.
    milliseconds frame_quiet{100};
    milliseconds patience{5000};
    // Whether the emulator answers the program's queries (Device Attributes...), as a real
    // terminal does, or stays silent, as some do.
    bool terminal_answers = true;
    // Runs the program under this trace and counts each step's system calls. Tracing slows
    // the program down: its other figures are not the program's own.
    const SyscallTrace* trace = nullptr;
};

// Throws std::runtime_error when the program does not behave as the scenario expects (a text
// never shows, it does not end, it ends with a status other than 0).
RunMeasure run_scenario(const Scenario& scenario, const RunOptions& options);

// Only the start: the program is killed once its first frame is complete.
RunMeasure run_start(const Scenario& scenario, const RunOptions& options);

}  // namespace bench
