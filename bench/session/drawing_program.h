// A program that draws without pause (clock_loop) in a pseudo-terminal: the bytes a second it
// sends to the terminal and the CPU it takes, with frames paced and with every change shown.
#pragma once

#include <ostream>
#include <string>

namespace bench {

struct DrawingFigures {
    double bytes_per_second = 0;
    double cpu_percent = 0;  // of one core
};

// Runs `program` for `seconds` once it is ready; `paced` false passes --every-change.
DrawingFigures measure_drawing(const std::string& program, bool paced, double seconds);

// Both ways, as a table.
void print_drawing(std::ostream& out, const std::string& program, double seconds);

}  // namespace bench
