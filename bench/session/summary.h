// The figures of a program over several runs of its scenario: each one the median of the
// runs' values, so that one disturbed run does not move it.
#pragma once

#include <optional>
#include <vector>

#include "bench/session/session_run.h"

namespace bench {

struct Summary {
    int runs = 0;
    // Over the steps marked as bar moves that changed cells.
    std::optional<double> bytes_per_move;
    std::optional<double> minimum_per_move;
    std::optional<double> ratio_to_minimum;
    // Bytes of one move by kind: text, cursor, SGR, other (means over every move of every run).
    double move_text = 0, move_cursor = 0, move_sgr = 0, move_erase = 0, move_other = 0;
    std::optional<double> cells_per_move;
    std::optional<double> cpu_ms_per_move;
    // The first frame, and the help screens together: the bytes that draw cells (text, cursor
    // moves, SGR, erases, but not the modes a program sets), the fewest that make the same
    // change, and the ratio of the two.
    struct Drawing {
        std::optional<double> bytes;
        std::optional<double> minimum;
        std::optional<double> ratio;
    };
    Drawing first_frame;
    Drawing help_screens;
    // Over all keys and clicks of the input steps.
    std::optional<double> bytes_per_key;
    std::optional<double> cpu_ms_per_key;
    // In the traced run (Measures::traced), when strace is installed: over all keys, and over
    // the bar moves alone.
    std::optional<double> syscalls_per_key;
    std::optional<double> syscalls_per_move;
    // Over the idle steps.
    std::optional<double> idle_cpu_percent;
    std::optional<double> idle_wakeups_per_s;
    // Over the starts.
    double first_byte_ms = 0;
    double first_frame_ms = 0;
    // With a terminal that answers no query: the same as first_frame_ms unless the program
    // waits for a reply before it draws.
    double first_frame_silent_ms = 0;
    double peak_resident_mib = 0;
};

struct Measures {
    std::vector<RunMeasure> runs;  // of the whole scenario
    // Of the start alone, many more than runs, since a start takes milliseconds and the time
    // to the first frame varies most with what else the machine is doing.
    std::vector<RunMeasure> starts;
    std::vector<RunMeasure> silent_starts;  // on a terminal that answers no query
    std::vector<RunMeasure> traced;         // under strace, for the system calls alone
};

Summary summarize(const Measures& measures);

double median(std::vector<double> values);

}  // namespace bench
