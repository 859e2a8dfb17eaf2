#include "bench/session/report.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace bench {
namespace {

std::string format(const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

std::string figure(const std::optional<double>& value, const char* pattern) {
    return value ? format(pattern, *value) : "-";
}

std::string padded(const std::string& text, std::size_t width) {
    return text.size() >= width ? text + " " : std::string(width - text.size(), ' ') + text;
}

std::string left(const std::string& text, std::size_t width) {
    return text.size() >= width ? text + " " : text + std::string(width - text.size(), ' ');
}

// The median over the runs of the per-step mean of `value` over steps [first, last).
double step_median(const ProgramResult& result, std::size_t first, std::size_t last,
                   const std::function<double(const StepMeasure&)>& value) {
    std::vector<double> per_run;
    for (const RunMeasure& run : result.measures.runs) {
        double sum = 0;
        for (std::size_t i = first; i < last; ++i)
            sum += value(run.steps[i]);
        per_run.push_back(sum / static_cast<double>(last - first));
    }
    return median(std::move(per_run));
}

struct Row {
    std::string name;
    std::function<std::optional<double>(const Summary&)> value;
    const char* pattern;
};

std::vector<Row> comparison_rows() {
    return {
        {"bytes per bar move", [](const Summary& s) { return s.bytes_per_move; }, "%.1f"},
        {"  text", [](const Summary& s) { return std::optional(s.move_text); }, "%.1f"},
        {"  cursor moves", [](const Summary& s) { return std::optional(s.move_cursor); }, "%.1f"},
        {"  SGR", [](const Summary& s) { return std::optional(s.move_sgr); }, "%.1f"},
        {"  erase", [](const Summary& s) { return std::optional(s.move_erase); }, "%.1f"},
        {"  other", [](const Summary& s) { return std::optional(s.move_other); }, "%.1f"},
        {"cells changed per move", [](const Summary& s) { return s.cells_per_move; }, "%.1f"},
        {"minimum bytes per move", [](const Summary& s) { return s.minimum_per_move; }, "%.1f"},
        {"bytes / minimum", [](const Summary& s) { return s.ratio_to_minimum; }, "%.3f"},
        {"first frame: drawing bytes", [](const Summary& s) { return s.first_frame.bytes; },
         "%.1f"},
        {"  minimum", [](const Summary& s) { return s.first_frame.minimum; }, "%.1f"},
        {"  drawing / minimum", [](const Summary& s) { return s.first_frame.ratio; }, "%.3f"},
        {"help screens: drawing", [](const Summary& s) { return s.help_screens.bytes; }, "%.1f"},
        {"  minimum", [](const Summary& s) { return s.help_screens.minimum; }, "%.1f"},
        {"  drawing / minimum", [](const Summary& s) { return s.help_screens.ratio; }, "%.3f"},
        {"bytes per key", [](const Summary& s) { return s.bytes_per_key; }, "%.1f"},
        {"CPU per key (ms)", [](const Summary& s) { return s.cpu_ms_per_key; }, "%.4f"},
        {"  per bar move", [](const Summary& s) { return s.cpu_ms_per_move; }, "%.4f"},
        {"system calls per key", [](const Summary& s) { return s.syscalls_per_key; }, "%.2f"},
        {"  per bar move", [](const Summary& s) { return s.syscalls_per_move; }, "%.2f"},
        {"idle CPU (% of a core)", [](const Summary& s) { return s.idle_cpu_percent; }, "%.4f"},
        {"idle wake-ups per s", [](const Summary& s) { return s.idle_wakeups_per_s; }, "%.1f"},
        {"first byte (ms)", [](const Summary& s) { return std::optional(s.first_byte_ms); },
         "%.2f"},
        {"first frame (ms)", [](const Summary& s) { return std::optional(s.first_frame_ms); },
         "%.2f"},
        {"  silent terminal (ms)",
         [](const Summary& s) { return std::optional(s.first_frame_silent_ms); }, "%.2f"},
        {"peak RSS (MiB)", [](const Summary& s) { return std::optional(s.peak_resident_mib); },
         "%.2f"},
    };
}

const ProgramResult* find(const std::vector<ProgramResult>& results, const std::string& name) {
    for (const ProgramResult& r : results) {
        if (r.scenario->name == name) return &r;
    }
    return nullptr;
}

void print_target(std::ostream& out, const std::string& what, const std::optional<double>& value,
                  double limit, bool at_most, const char* pattern) {
    const bool met = value && (at_most ? *value <= limit : *value < limit);
    out << "  " << left(what, 44) << padded(figure(value, pattern), 10)
        << (at_most ? "  <= " : "  <  ") << left(format(pattern, limit), 10)
        << (met     ? "met"
            : value ? "MISSED by " + format("%+.3g", *value - limit)
                    : "no figure")
        << "\n";
}

}  // namespace

void print_steps(std::ostream& out, const ProgramResult& result) {
    out << "\n"
        << result.scenario->name << " (per step: medians of " << result.measures.runs.size()
        << " runs)\n";
    out << left("step", 22) << padded("keys", 5) << padded("bytes", 8) << padded("text", 7)
        << padded("cursor", 7) << padded("SGR", 7) << padded("erase", 7) << padded("other", 7)
        << padded("cells", 7) << padded("min", 7) << padded("ratio", 7) << padded("CPU ms/key", 11)
        << padded("ctx sw", 7) << "\n";
    const std::vector<Step>& steps = result.scenario->steps;
    for (std::size_t first = 0; first < steps.size();) {
        std::size_t last = first + 1;
        while (last < steps.size() && steps[last].name == steps[first].name)
            ++last;
        const auto med = [&](const std::function<double(const StepMeasure&)>& value) {
            return step_median(result, first, last, value);
        };
        const Step& step = steps[first];
        const double bytes = med([](const StepMeasure& m) { return double(m.bytes.total()); });
        const double minimum = med([](const StepMeasure& m) { return double(m.minimum_bytes); });
        const double cpu = med([](const StepMeasure& m) { return double(m.cpu_ns) / 1e6; });
        const std::string name =
            step.name + (last - first > 1 ? " x" + std::to_string(last - first) : "");
        out << left(name, 22) << padded(std::to_string(step.strokes), 5)
            << padded(format("%.1f", bytes), 8)
            << padded(
                   format("%.1f", med([](const StepMeasure& m) { return double(m.bytes.text); })),
                   7)
            << padded(
                   format("%.1f", med([](const StepMeasure& m) { return double(m.bytes.cursor); })),
                   7)
            << padded(format("%.1f", med([](const StepMeasure& m) { return double(m.bytes.sgr); })),
                      7)
            << padded(
                   format("%.1f", med([](const StepMeasure& m) { return double(m.bytes.erase); })),
                   7)
            << padded(
                   format("%.1f", med([](const StepMeasure& m) { return double(m.bytes.other); })),
                   7)
            << padded(format("%.1f",
                             med([](const StepMeasure& m) { return double(m.cells_changed); })),
                      7)
            << padded(format("%.1f", minimum), 7)
            << padded(step.bar_move && minimum > 0 ? format("%.3f", bytes / minimum) : "-", 7)
            << padded(step.strokes > 0 && step.kind == Step::Kind::input
                          ? format("%.4f", cpu / step.strokes)
                          : "-",
                      11)
            << padded(format("%.1f",
                             med([](const StepMeasure& m) { return double(m.context_switches); })),
                      7);
        if (step.kind == Step::Kind::idle) {
            const double seconds = med([](const StepMeasure& m) { return m.seconds; });
            out << "  over " << format("%.1f", seconds)
                << " s: " << format("%.4f", cpu / seconds / 10) << " % CPU";
        }
        out << "\n";
        first = last;
    }
}

void print_comparison(std::ostream& out, const std::vector<ProgramResult>& results) {
    const ProgramResult* ours = find(results, "quicktour");
    std::vector<const ProgramResult*> peers;
    for (const ProgramResult& r : results) {
        if (r.scenario->role == Scenario::Role::peer) peers.push_back(&r);
    }
    // Columns as wide as the longest name, so that the figures stand under their names.
    std::size_t column = 11;
    for (const ProgramResult& r : results)
        column = std::max(column, r.scenario->name.size() + 1);
    out << "\n" << left("", 26);
    for (const ProgramResult& r : results)
        out << padded(r.scenario->name, column);
    if (ours) {
        for (const ProgramResult* peer : peers)
            out << padded("qt/" + peer->scenario->name, 13);
    }
    out << "\n";
    for (const Row& row : comparison_rows()) {
        out << left(row.name, 26);
        for (const ProgramResult& r : results)
            out << padded(figure(row.value(r.summary), row.pattern), column);
        if (ours) {
            for (const ProgramResult* peer : peers) {
                const auto a = row.value(ours->summary);
                const auto b = row.value(peer->summary);
                out << padded(a && b && *b != 0 ? format("%.2f", *a / *b) : "-", 13);
            }
        }
        out << "\n";
    }
}

// A key needs the wait for it, its read and the frame's write; a frame bigger than what the
// terminal takes at once (a help screen) needs more writes, so the bar moves are held to it.
constexpr double kSyscallsPerMove = 3;
// quicktour's CPU per key may exceed the floor's, what the kernel costs alone, by this much.
constexpr double kOverFloor = 1.3;
// A bar move of our other programs on a DOS screen may cost this much more than one of
// quicktour's: the same move over a fuller screen (fulltour) or a taller one (80x50). Their
// other keys open boxes, pull-downs and help screens, which quicktour has none of.
constexpr double kMoveOverQuicktour = 1.3;

void print_targets(std::ostream& out, const std::vector<ProgramResult>& results) {
    const ProgramResult* dialog = find(results, "dialog");
    const ProgramResult* quicktour = find(results, "quicktour");
    const ProgramResult* floor = nullptr;
    for (const ProgramResult& r : results) {
        if (r.scenario->role == Scenario::Role::floor) floor = &r;
    }
    out << "\ntargets\n";
    for (const ProgramResult& r : results) {
        if (r.scenario->role != Scenario::Role::ours) continue;
        const Summary& s = r.summary;
        const std::string& name = r.scenario->name;
        print_target(out, name + ": bytes / minimum per bar move", s.ratio_to_minimum, 1.05, true,
                     "%.3f");
        for (const ProgramResult& peer : results) {
            if (peer.scenario->role != Scenario::Role::peer || !peer.summary.ratio_to_minimum)
                continue;
            print_target(out, name + ": ratio below " + peer.scenario->name + "'s",
                         s.ratio_to_minimum, *peer.summary.ratio_to_minimum, false, "%.3f");
        }
        print_target(out, name + ": first frame, drawing / minimum", s.first_frame.ratio, 1.1, true,
                     "%.3f");
        if (s.help_screens.ratio) {
            print_target(out, name + ": help screens, drawing / minimum", s.help_screens.ratio, 1.1,
                         true, "%.3f");
        }
        print_target(out, name + ": idle CPU (% of a core)", s.idle_cpu_percent, 0.05, false,
                     "%.4f");
        print_target(out, name + ": idle wake-ups per s", s.idle_wakeups_per_s, 20, true, "%.1f");
        if (s.syscalls_per_move) {
            print_target(out, name + ": system calls per bar move", s.syscalls_per_move,
                         kSyscallsPerMove, true, "%.2f");
        }
        const auto cpu_target = [&](const std::string& what, double limit, bool at_most) {
            print_target(out, name + ": CPU per key (ms), " + what, s.cpu_ms_per_key, limit,
                         at_most, "%.4f");
        };
        if (name == "quicktour") {
            for (const ProgramResult& peer : results) {
                if (peer.scenario->role == Scenario::Role::peer && peer.summary.cpu_ms_per_key)
                    cpu_target("below " + peer.scenario->name + "'s", *peer.summary.cpu_ms_per_key,
                               false);
            }
            if (floor && floor->summary.cpu_ms_per_key) {
                cpu_target(format("%.1fx ", kOverFloor) + floor->scenario->name + "'s",
                           kOverFloor * *floor->summary.cpu_ms_per_key, true);
            }
        } else if (r.scenario->dos_screen && quicktour && quicktour->summary.cpu_ms_per_move) {
            print_target(out,
                         name + ": CPU per bar move (ms), " +
                             format("%.1fx quicktour's", kMoveOverQuicktour),
                         s.cpu_ms_per_move,
                         kMoveOverQuicktour * *quicktour->summary.cpu_ms_per_move, true, "%.4f");
        }
        const ProgramResult* earlier = find(results, earlier_name(name));
        if (earlier && earlier->summary.cpu_ms_per_key)
            cpu_target("below the earlier build's", *earlier->summary.cpu_ms_per_key, false);
        if (floor && floor->summary.cpu_ms_per_key && s.cpu_ms_per_key) {
            out << "    of which beyond " << floor->scenario->name << "'s floor of "
                << format("%.4f", *floor->summary.cpu_ms_per_key) << ": "
                << format("%.4f", *s.cpu_ms_per_key - *floor->summary.cpu_ms_per_key) << "\n";
        }
        if (!r.scenario->dos_screen) continue;
        if (dialog) {
            const double limit = dialog->summary.first_frame_ms;
            print_target(out, name + ": first frame (ms), dialog's", s.first_frame_ms, limit, true,
                         "%.2f");
            print_target(out, name + ": the same, silent terminal", s.first_frame_silent_ms, limit,
                         true, "%.2f");
        }
        print_target(out, name + ": peak RSS (MiB)", s.peak_resident_mib, 2.5, false, "%.2f");
    }
}

}  // namespace bench
