// A random-event run of a program on the headless host: whenever the program waits for input,
// the run checks the program's invariants and then gives it the next random action, until the
// planned number of actions is done; then it leaves the program the way a user would, and the
// program must end with status 0.
//
// PICKWELL_RANDOM_EVENTS sets the actions per seed (100000 by default) and PICKWELL_RANDOM_SEEDS
// (a comma-separated list) replaces the seeds a test runs, which is how a failure is replayed.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <pickwell/headless_host.h>

#include "tests/hardening/random_input.h"
#include "tests/support/program_run.h"

namespace hardening {

std::uint64_t events_per_seed();
// The seeds from PICKWELL_RANDOM_SEEDS, or `defaults` when it is not set.
std::vector<std::uint32_t> seeds_or(std::vector<std::uint32_t> defaults);

class RandomRun {
  public:
    RandomRun(std::uint32_t seed, std::uint64_t events, std::string hotkeys);
    virtual ~RandomRun() = default;

    // The idle handler: checks, then pushes the next action or the next step towards the exit.
    void on_idle(pickwell::console::HeadlessHost& host);
    // Whether every planned action was given before the program ended.
    bool completed() const { return leaving_; }
    std::uint32_t seed() const { return seed_; }
    // Runs the program on a PC without a mouse driver (clicks are still sent, and go nowhere).
    void without_mouse() { mouse_ = false; }
    bool mouse() const { return mouse_; }
    std::uint64_t planned() const { return planned_; }
    // Tries `fault` on the program whenever it waits once `action` actions were given, before
    // the check, until it reports that it could be done: how a test proves that the checks see
    // what they are meant to see.
    void inject_fault(std::uint64_t action, std::function<bool()> fault) {
        fault_at_ = action;
        fault_ = std::move(fault);
    }

  protected:
    // Checks the invariants of the program's state now; reports with fail().
    virtual void check() = 0;
    // Whether the program is in a screen that only a key ends: clicks are then not given, since
    // the presses they leave counted would act later, where the run does not expect them.
    virtual bool waits_for_any_key() = 0;
    // Whether `action` would end the program (it is then not given).
    virtual bool would_leave(const Action& action) = 0;
    // Where clicks are aimed at half of the time, if anywhere.
    virtual std::optional<Area> click_target() = 0;
    // The events of one step out of the program from where it is now.
    virtual std::vector<pickwell::console::InputEvent> exit_step() = 0;

    // Reports a broken invariant with the seed and the last actions, and ends the run.
    [[noreturn]] void fail(const std::string& what);

  private:
    Action next_action();

    std::uint32_t seed_;
    std::uint64_t planned_;
    std::uint64_t given_ = 0;
    bool leaving_ = false;
    bool mouse_ = true;
    int exit_steps_ = 0;
    std::uint64_t fault_at_ = 0;
    std::function<bool()> fault_;
    RandomInput input_;
    std::deque<std::string> recent_;  // the last few actions, for failure messages
};

// Runs `entry` with `run` as the idle handler, in a child process.
testing_support::ProgramOutcome run_randomly(int (*entry)(), RandomRun& run);
// The outcome must be an exit with status 0 after every planned action.
void expect_clean_run(int (*entry)(), RandomRun& run);

// Harm done to a program's state to see that the checks notice it; returns whether it could be
// done in the state the program is in.
struct Fault {
    const char* name;
    bool (*inflict)();
    friend void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }
};

// Short runs of a few seeds in which `fault` strikes midway must each end with a failed check.
template <class Run>
void expect_fault_reported(int (*entry)(), const Fault& fault) {
    for (const std::uint32_t seed : {5u, 6u, 7u}) {
        Run run(seed, 3000);
        run.inject_fault(1000, fault.inflict);
        const auto outcome = run_randomly(entry, run);
        EXPECT_EQ(outcome.kind, testing_support::ProgramOutcome::Kind::check_failed)
            << fault.name << ", seed " << seed << ": " << testing_support::describe(outcome);
    }
}

}  // namespace hardening
