// The whole-program benchmark: quicktour and fulltour, and dialog and whiptail for comparison,
// each played through its scenario in an 80x25 pseudo-terminal several times; prints the steps,
// one table side by side with the ratios ours/peer, and the targets.
//
//   session_bench [--runs N] [--idle MS] [--only NAME] [--flood-mb N] [--programs DIR]
//                 [--earlier DIR]
//
// --programs takes quicktour, fulltour, key_echo and clock_loop from another build; --earlier adds
// quicktour and fulltour of an earlier build to the same interleaved runs, so that a change is
// measured against what came before it on the same machine at the same moments.
//
// The runs take turns (every program once, then every program again, each run beginning one
// program further on), so that a slow moment of the machine falls on all of them alike. Each run of
// a program also starts it five times more on a terminal that answers its queries and five times on
// one that answers none, and kills it once its first frame is complete: the times to the first
// frame are medians of those. Each program runs once more under strace for its system calls per
// key. Last, quicktour gets N MiB (default 50) of typed keys while its screen cannot be shown, and
// its resident memory before and after is printed; and clock_loop draws without pause for a few
// seconds, with its bytes a second and its CPU.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "bench/session/drawing_program.h"
#include "bench/session/flood.h"
#include "bench/session/report.h"

namespace {

constexpr int kStartsPerRun = 5;
constexpr double kDrawingSeconds = 3;

struct Arguments {
    int runs = 5;
    bench::milliseconds idle{3000};
    std::string only;
    std::size_t flood_mb = 50;
    std::string programs = PICKWELL_BIN_DIR;
    std::string earlier;
};

[[noreturn]] void usage() {
    std::cerr << "usage: session_bench [--runs N] [--idle MS] [--only "
                 "quicktour|fulltour|qt-80x50|board-200x60|dialog|whiptail] [--flood-mb N] "
                 "[--programs DIR] [--earlier DIR]\n";
    std::exit(2);
}

Arguments parse(int argc, char** argv) {
    Arguments args;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (i + 1 >= argc) usage();
        const std::string value = argv[++i];
        if (option == "--runs") {
            args.runs = std::stoi(value);
        } else if (option == "--idle") {
            args.idle = bench::milliseconds(std::stoi(value));
        } else if (option == "--only") {
            args.only = value;
        } else if (option == "--flood-mb") {
            args.flood_mb = static_cast<std::size_t>(std::stoul(value));
        } else if (option == "--programs") {
            args.programs = value;
        } else if (option == "--earlier") {
            args.earlier = value;
        } else {
            usage();
        }
    }
    if (args.runs < 1) usage();
    return args;
}

}  // namespace

int main(int argc, char** argv) {
    const Arguments args = parse(argc, argv);
    const std::vector<bench::Scenario> scenarios =
        bench::all_scenarios(args.programs, args.idle, args.earlier);
    std::vector<bench::ProgramResult> results;
    for (const bench::Scenario& scenario : scenarios) {
        if (args.only.empty() || args.only == scenario.name) results.push_back({&scenario, {}, {}});
    }
    if (results.empty()) usage();
    bench::RunOptions silent;
    silent.terminal_answers = false;
    try {
        for (int run = 0; run < args.runs; ++run) {
            // Each run begins one program further on, so that no program always comes first
            // or always after the same one.
            for (std::size_t turn = 0; turn < results.size(); ++turn) {
                bench::ProgramResult& result =
                    results[(turn + static_cast<std::size_t>(run)) % results.size()];
                bench::Measures& m = result.measures;
                m.runs.push_back(bench::run_scenario(*result.scenario, {}));
                for (int i = 0; i < kStartsPerRun; ++i) {
                    m.starts.push_back(bench::run_start(*result.scenario, {}));
                    m.silent_starts.push_back(bench::run_start(*result.scenario, silent));
                }
            }
        }
        // One more run of each under strace, for the system calls per key alone.
        if (bench::SyscallTrace::available()) {
            for (bench::ProgramResult& result : results) {
                const bench::SyscallTrace trace;
                bench::RunOptions traced;
                traced.trace = &trace;
                traced.patience = bench::milliseconds(20000);
                result.measures.traced.push_back(bench::run_scenario(*result.scenario, traced));
            }
        }
    } catch (const std::exception& error) {
        std::cerr << "session_bench: " << error.what() << "\n";
        return 1;
    }
    for (bench::ProgramResult& result : results) {
        result.summary = bench::summarize(result.measures);
        bench::print_steps(std::cout, result);
    }
    bench::print_comparison(std::cout, results);
    bench::print_targets(std::cout, results);
    try {
        const std::string quicktour = args.programs + "/quicktour";
        bench::print_flood(std::cout, "quicktour", bench::run_flood(quicktour, args.flood_mb));
        bench::print_drawing(std::cout, args.programs + "/clock_loop", kDrawingSeconds);
    } catch (const std::exception& error) {
        std::cerr << "session_bench: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
