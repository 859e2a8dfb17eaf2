#include "bench/session/session_run.h"

#include <chrono>
#include <optional>
#include <span>
#include <stdexcept>

#include "bench/session/minimal_update.h"
#include "bench/session/screen_state.h"
#include "bench/session/task_usage.h"
#include "tests/support/pty_session.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using testing_support::PtySession;

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// What a terminal sends for `input`: in application cursor mode (DECCKM), the arrow keys
// come as SS3 A-D instead of CSI A-D.
std::string as_sent(std::string input, const testing_support::VtModes& modes) {
    if (!modes.application_cursor) return input;
    for (std::size_t at = input.find("\x1b["); at != std::string::npos;
         at = input.find("\x1b[", at + 1)) {
        const bool arrow = at + 2 < input.size() && input[at + 2] >= 'A' && input[at + 2] <= 'D';
        if (arrow) input[at + 1] = 'O';
    }
    return input;
}

testing_support::PtyOptions pty_options(const Scenario& scenario, const RunOptions& options) {
    testing_support::PtyOptions pty;
    pty.cols = scenario.cols;
    pty.rows = scenario.rows;
    pty.answer_queries = options.terminal_answers;
    return pty;
}

[[noreturn]] void fail(const Scenario& scenario, const Step& step, const std::string& what,
                       const PtySession& session) {
    throw std::runtime_error(scenario.name + ", step \"" + step.name + "\": " + what + "\n" +
                             session.screen().text());
}

class ScenarioRun {
  public:
    ScenarioRun(const Scenario& scenario, const RunOptions& options)
        : scenario_(scenario),
          options_(options),
          started_(Clock::now()),
          session_(options.trace ? options.trace->traced(scenario.argv) : scenario.argv,
                   pty_options(scenario, options)) {}

    RunMeasure run(std::size_t steps) {
        for (const Step& step : std::span(scenario_.steps).first(steps))
            measure_.steps.push_back(play(step));
        return measure_;
    }

  private:
    StepMeasure play(const Step& step) {
        StepMeasure m;
        m.step = &step;
        const ScreenState before = ScreenState::of(session_.screen());
        const std::size_t sent = session_.output().size();
        const std::optional<TaskUsage> usage = task_usage(session_.pid());
        const std::uint64_t calls = options_.trace ? options_.trace->calls() : 0;
        const auto begun = Clock::now();
        switch (step.kind) {
            case Step::Kind::start:
                first_frame(step);
                break;
            case Step::Kind::input:
                answer(step);
                break;
            case Step::Kind::idle:
                stay_idle(step);
                break;
            case Step::Kind::exit:
                leave(step);
                break;
        }
        m.seconds = std::chrono::duration<double>(Clock::now() - begun).count();
        if (options_.trace) m.syscalls = options_.trace->calls() - calls;
        const ScreenState after = ScreenState::of(session_.screen());
        m.bytes = classify_output(std::string_view(session_.output()).substr(sent));
        m.cells_changed = changed_cells(before, after);
        m.minimum_bytes = minimal_update_bytes(before, after);
        const std::optional<TaskUsage> later = task_usage(session_.pid());
        if (usage && later && step.kind != Step::Kind::exit) {
            m.cpu_ns = later->cpu_ns - usage->cpu_ns;
            m.context_switches = later->context_switches - usage->context_switches;
        }
        return m;
    }

    void first_frame(const Step& step) {
        while (session_.output().empty()) {
            if (ms_since(started_) > static_cast<double>(options_.patience.count())) {
                fail(scenario_, step, "no output", session_);
            }
            session_.pump(options_.patience);
        }
        measure_.first_byte_ms = ms_since(started_);
        measure_.first_frame_ms = measure_.first_byte_ms;
        while (true) {
            ScreenState shown = ScreenState::of(session_.screen());
            while (session_.pump(options_.frame_quiet) > 0) {
                ScreenState now = ScreenState::of(session_.screen());
                if (changed_cells(shown, now) > 0) measure_.first_frame_ms = ms_since(started_);
                shown = std::move(now);
            }
            if (session_.screen().contains(step.expect)) return;
            if (!session_.wait_for_text(step.expect, options_.patience)) {
                fail(scenario_, step, "never showed \"" + step.expect + "\"", session_);
            }
            measure_.first_frame_ms = ms_since(started_);
        }
    }

    void answer(const Step& step) {
        session_.send(as_sent(step.input, session_.screen().modes()));
        if (!step.expect.empty() && !session_.wait_for_text(step.expect, options_.patience)) {
            fail(scenario_, step, "never showed \"" + step.expect + "\"", session_);
        }
        session_.wait_quiet(options_.settle, options_.patience);
    }

    void stay_idle(const Step& step) {
        const auto until = Clock::now() + step.idle;
        while (Clock::now() < until) {
            session_.pump(std::chrono::ceil<milliseconds>(until - Clock::now()));
        }
    }

    void leave(const Step& step) {
        measure_.peak_resident_bytes = peak_resident_bytes(session_.pid()).value_or(0);
        session_.send(step.input);
        const std::optional<int> status = session_.wait_exit(options_.patience);
        if (!status) fail(scenario_, step, "the program did not end", session_);
        if (*status != 0)
            fail(scenario_, step, "ended with status " + std::to_string(*status), session_);
    }

    const Scenario& scenario_;
    const RunOptions& options_;
    Clock::time_point started_;
    PtySession session_;
    RunMeasure measure_;
};

}  // namespace

RunMeasure run_scenario(const Scenario& scenario, const RunOptions& options) {
    return ScenarioRun(scenario, options).run(scenario.steps.size());
}

RunMeasure run_start(const Scenario& scenario, const RunOptions& options) {
    return ScenarioRun(scenario, options).run(1);
}

}  // namespace bench
