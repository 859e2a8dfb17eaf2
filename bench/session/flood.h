// A flood of typed keys at a program whose screen cannot be shown (a 40x24 terminal, below the
// floor of a view): the terminal host holds the keys for when it can, but only a few thousand, so
// that the program's resident memory stays flat however much is typed. Then the terminal is
// enlarged and the program takes what was held.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

namespace bench {

struct FloodMeasure {
    std::size_t bytes_typed = 0;
    double typing_seconds = 0;
    std::uint64_t resident_before = 0;  // VmHWM once the program waits at 40x24
    std::uint64_t resident_after = 0;   // VmHWM after the flood
    double replay_ms = 0;               // from the enlarging to the end of the program's output
};

// Types `megabytes` of 'q' at `program` (a path). Throws std::runtime_error when the program does
// not start or stops reading.
FloodMeasure run_flood(const std::string& program, std::size_t megabytes);

void print_flood(std::ostream& out, const std::string& name, const FloodMeasure& measure);

}  // namespace bench
