// The benchmark's printed output: a table of steps for each program, then one table of every
// program's figures side by side with the ratios of ours to each peer, then the targets.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "bench/session/scenario.h"
#include "bench/session/summary.h"

namespace bench {

struct ProgramResult {
    const Scenario* scenario;
    Measures measures;
    Summary summary;
};

// Consecutive steps of the same name are one row of per-step medians over the runs.
void print_steps(std::ostream& out, const ProgramResult& result);
void print_comparison(std::ostream& out, const std::vector<ProgramResult>& results);
// Whether each target holds for each of our programs; the peers' figures set two of them.
void print_targets(std::ostream& out, const std::vector<ProgramResult>& results);

}  // namespace bench
