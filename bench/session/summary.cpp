#include "bench/session/summary.h"

#include <algorithm>
#include <functional>

namespace bench {
namespace {

bool changes_bar(const StepMeasure& m) {
    return m.step->bar_move && m.cells_changed > 0;
}
bool is_input(const StepMeasure& m) {
    return m.step->kind == Step::Kind::input;
}
bool is_idle(const StepMeasure& m) {
    return m.step->kind == Step::Kind::idle;
}
bool is_start(const StepMeasure& m) {
    return m.step->kind == Step::Kind::start;
}
bool is_help_screen(const StepMeasure& m) {
    return m.step->help_screen;
}

// sum(numerator) / sum(denominator) over the steps of a run that `take` selects; empty when
// the denominator is 0.
std::optional<double> ratio_in_run(const RunMeasure& run,
                                   const std::function<bool(const StepMeasure&)>& take,
                                   const std::function<double(const StepMeasure&)>& numerator,
                                   const std::function<double(const StepMeasure&)>& denominator) {
    double top = 0;
    double bottom = 0;
    for (const StepMeasure& m : run.steps) {
        if (!take(m)) continue;
        top += numerator(m);
        bottom += denominator(m);
    }
    if (bottom == 0) return std::nullopt;
    return top / bottom;
}

// The median over the runs of a figure that each run may lack.
std::optional<double> median_over(
    const std::vector<RunMeasure>& runs,
    const std::function<std::optional<double>(const RunMeasure&)>& figure) {
    std::vector<double> values;
    for (const RunMeasure& run : runs) {
        if (const auto value = figure(run)) values.push_back(*value);
    }
    if (values.empty()) return std::nullopt;
    return median(std::move(values));
}

double bytes(const StepMeasure& m) {
    return static_cast<double>(m.bytes.total());
}
double one(const StepMeasure&) {
    return 1;
}
double drawing(const StepMeasure& m) {
    return static_cast<double>(m.bytes.drawing());
}
double minimum(const StepMeasure& m) {
    return static_cast<double>(m.minimum_bytes);
}

// Medians over the runs of the steps that `take` selects, taken together.
Summary::Drawing drawing_of(const std::vector<RunMeasure>& runs,
                            const std::function<bool(const StepMeasure&)>& take) {
    const auto sum = [&](const RunMeasure& run,
                         double (*value)(const StepMeasure&)) -> std::optional<double> {
        double total = 0;
        bool any = false;
        for (const StepMeasure& m : run.steps) {
            if (!take(m)) continue;
            total += value(m);
            any = true;
        }
        return any ? std::optional(total) : std::nullopt;
    };
    return {median_over(runs, [&](const RunMeasure& run) { return sum(run, drawing); }),
            median_over(runs, [&](const RunMeasure& run) { return sum(run, minimum); }),
            median_over(runs, [&](const RunMeasure& run) {
                return ratio_in_run(run, take, drawing, minimum);
            })};
}

}  // namespace

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    if (n == 0) return 0;
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

Summary summarize(const Measures& measures) {
    const std::vector<RunMeasure>& runs = measures.runs;
    Summary s;
    s.runs = static_cast<int>(runs.size());
    const auto per_move = [&](const std::function<double(const StepMeasure&)>& value) {
        return median_over(runs, [&](const RunMeasure& run) {
            return ratio_in_run(run, changes_bar, value, one);
        });
    };
    s.bytes_per_move = per_move(bytes);
    s.minimum_per_move =
        per_move([](const StepMeasure& m) { return static_cast<double>(m.minimum_bytes); });
    s.cells_per_move =
        per_move([](const StepMeasure& m) { return static_cast<double>(m.cells_changed); });
    s.ratio_to_minimum = median_over(runs, [](const RunMeasure& run) {
        return ratio_in_run(run, changes_bar, bytes, [](const StepMeasure& m) {
            return static_cast<double>(m.minimum_bytes);
        });
    });
    s.first_frame = drawing_of(runs, is_start);
    s.help_screens = drawing_of(runs, is_help_screen);
    const auto strokes = [](const StepMeasure& m) { return static_cast<double>(m.step->strokes); };
    s.bytes_per_key = median_over(
        runs, [&](const RunMeasure& run) { return ratio_in_run(run, is_input, bytes, strokes); });
    const auto cpu_ms = [](const StepMeasure& m) { return static_cast<double>(m.cpu_ns) / 1e6; };
    s.cpu_ms_per_key = median_over(
        runs, [&](const RunMeasure& run) { return ratio_in_run(run, is_input, cpu_ms, strokes); });
    s.cpu_ms_per_move = per_move(cpu_ms);
    const auto syscalls = [](const StepMeasure& m) { return static_cast<double>(m.syscalls); };
    s.syscalls_per_key = median_over(measures.traced, [&](const RunMeasure& run) {
        return ratio_in_run(run, is_input, syscalls, strokes);
    });
    s.syscalls_per_move = median_over(measures.traced, [&](const RunMeasure& run) {
        return ratio_in_run(run, changes_bar, syscalls, one);
    });
    const auto seconds = [](const StepMeasure& m) { return m.seconds; };
    s.idle_cpu_percent = median_over(runs, [&](const RunMeasure& run) {
        return ratio_in_run(
            run, is_idle, [](const StepMeasure& m) { return static_cast<double>(m.cpu_ns) / 1e7; },
            seconds);
    });
    s.idle_wakeups_per_s = median_over(runs, [&](const RunMeasure& run) {
        return ratio_in_run(
            run, is_idle,
            [](const StepMeasure& m) { return static_cast<double>(m.context_switches); }, seconds);
    });
    s.first_byte_ms =
        *median_over(measures.starts, [](const RunMeasure& run) { return run.first_byte_ms; });
    const auto first_frame = [](const RunMeasure& run) {
        return std::optional(run.first_frame_ms);
    };
    s.first_frame_ms = *median_over(measures.starts, first_frame);
    s.first_frame_silent_ms = median_over(measures.silent_starts, first_frame).value_or(0);
    s.peak_resident_mib = *median_over(runs, [](const RunMeasure& run) {
        return static_cast<double>(run.peak_resident_bytes) / (1024.0 * 1024.0);
    });
    OutputClasses moves;
    int count = 0;
    for (const RunMeasure& run : runs) {
        for (const StepMeasure& m : run.steps) {
            if (!changes_bar(m)) continue;
            moves += m.bytes;
            ++count;
        }
    }
    if (count > 0) {
        s.move_text = static_cast<double>(moves.text) / count;
        s.move_cursor = static_cast<double>(moves.cursor) / count;
        s.move_sgr = static_cast<double>(moves.sgr) / count;
        s.move_erase = static_cast<double>(moves.erase) / count;
        s.move_other = static_cast<double>(moves.other) / count;
    }
    return s;
}

}  // namespace bench
