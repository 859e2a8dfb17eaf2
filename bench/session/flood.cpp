#include "bench/session/flood.h"

#include <chrono>
#include <iomanip>
#include <stdexcept>

#include "bench/session/task_usage.h"
#include "tests/support/pty_session.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using testing_support::milliseconds;

constexpr std::size_t kChunk = 64 * 1024;
constexpr milliseconds kPatience{10'000};
constexpr milliseconds kQuiet{300};

double mib(std::uint64_t bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

FloodMeasure run_flood(const std::string& program, std::size_t megabytes) {
    // Below the floor of a view, where the program shows the size notice and holds the keys.
    testing_support::PtyOptions options;
    options.cols = 40;
    options.rows = 24;
    testing_support::PtySession session({program}, options);
    if (!session.wait_for_text("Enlarge to", kPatience) || !session.wait_quiet(kQuiet, kPatience))
        throw std::runtime_error(program + " does not show the size notice at 40x24");
    FloodMeasure measure;
    measure.resident_before = peak_resident_bytes(session.pid()).value_or(0);
    const std::string chunk(kChunk, 'q');
    const auto typing = Clock::now();
    for (std::size_t sent = 0; sent < megabytes * 1024 * 1024; sent += chunk.size()) {
        session.send(chunk);
        measure.bytes_typed += chunk.size();
    }
    session.wait_quiet(kQuiet, kPatience);
    measure.typing_seconds = ms_since(typing) / 1000.0;
    measure.resident_after = peak_resident_bytes(session.pid()).value_or(0);
    const auto enlarged = Clock::now();
    session.resize(80, 25);
    session.wait_quiet(kQuiet, kPatience);
    measure.replay_ms = ms_since(enlarged) - static_cast<double>(kQuiet.count());
    return measure;
}

void print_flood(std::ostream& out, const std::string& name, const FloodMeasure& measure) {
    out << std::fixed << std::setprecision(1) << "\n"
        << name << " under a flood at 40x24: " << mib(measure.bytes_typed) << " MiB typed in "
        << measure.typing_seconds << " s; peak resident " << mib(measure.resident_before)
        << " MiB before, " << mib(measure.resident_after) << " MiB after; " << std::setprecision(0)
        << measure.replay_ms << " ms to take the held keys once enlarged\n";
}

}  // namespace bench
