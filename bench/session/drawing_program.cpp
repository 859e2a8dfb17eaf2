#include "bench/session/drawing_program.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "bench/session/task_usage.h"
#include "tests/support/pty_session.h"

namespace bench {

DrawingFigures measure_drawing(const std::string& program, bool paced, double seconds) {
    using Clock = std::chrono::steady_clock;
    std::vector<std::string> argv{program};
    if (!paced) argv.emplace_back("--every-change");
    testing_support::PtySession session(argv);
    if (!session.wait_for_text("clock loop ready", std::chrono::milliseconds(5000)))
        throw std::runtime_error("clock_loop did not start");
    session.pump(std::chrono::milliseconds(100));
    const std::size_t bytes_before = session.output().size();
    const auto usage_before = task_usage(session.pid());
    const auto start = Clock::now();
    while (Clock::now() - start < std::chrono::duration<double>(seconds))
        session.pump(std::chrono::milliseconds(50));
    const auto usage_after = task_usage(session.pid());
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    DrawingFigures figures;
    figures.bytes_per_second =
        static_cast<double>(session.output().size() - bytes_before) / elapsed;
    if (usage_before && usage_after) {
        figures.cpu_percent =
            static_cast<double>(usage_after->cpu_ns - usage_before->cpu_ns) / 1e9 / elapsed * 100.0;
    }
    session.send("x");
    session.wait_exit(std::chrono::milliseconds(5000));
    return figures;
}

void print_drawing(std::ostream& out, const std::string& program, double seconds) {
    char line[160];
    std::snprintf(line, sizeof line,
                  "\nA program that draws without pause (clock_loop), %.1f s in an 80x25 "
                  "pseudo-terminal\n| | bytes/s | CPU (%% of a core) |\n|---|---:|---:|\n",
                  seconds);
    out << line;
    for (const bool paced : {true, false}) {
        const DrawingFigures figures = measure_drawing(program, paced, seconds);
        std::snprintf(line, sizeof line, "| %s | %.0f | %.1f |\n",
                      paced ? "frames paced (one per 1/60 s)" : "every change (interval 0)",
                      figures.bytes_per_second, figures.cpu_percent);
        out << line;
    }
}

}  // namespace bench
