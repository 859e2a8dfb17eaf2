#include "tests/hardening/random_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace hardening {
namespace {

constexpr std::size_t kRecentActions = 12;
// A user leaves in a handful of steps from anywhere; many more mean the way out is broken.
constexpr int kMostExitSteps = 12;
// Status of a program that ended before the run had given every action.
constexpr int kEndedEarly = 3;

class InvariantBroken : public std::runtime_error {
  public:
    InvariantBroken() : std::runtime_error("invariant broken") {}
};

RandomRun* current_run = nullptr;
int (*current_entry)() = nullptr;

int checked_entry() {
    const int status = current_entry();
    return current_run->completed() ? status : kEndedEarly;
}

}  // namespace

std::uint64_t events_per_seed() {
    const char* value = std::getenv("PICKWELL_RANDOM_EVENTS");
    return value != nullptr ? std::strtoull(value, nullptr, 10) : 100000;
}

std::vector<std::uint32_t> seeds_or(std::vector<std::uint32_t> defaults) {
    const char* value = std::getenv("PICKWELL_RANDOM_SEEDS");
    if (value == nullptr) return defaults;
    std::vector<std::uint32_t> seeds;
    std::istringstream list(value);
    for (std::string seed; std::getline(list, seed, ',');)
        if (!seed.empty()) seeds.push_back(static_cast<std::uint32_t>(std::stoul(seed)));
    return seeds;
}

RandomRun::RandomRun(std::uint32_t seed, std::uint64_t events, std::string hotkeys)
    : seed_(seed), planned_(events), input_(seed, std::move(hotkeys)) {}

void RandomRun::on_idle(pickwell::console::HeadlessHost& host) {
    if (fault_ && given_ >= fault_at_ && fault_()) fault_ = nullptr;
    check();
    if (given_ == planned_) leaving_ = true;
    if (leaving_) {
        if (++exit_steps_ > kMostExitSteps) fail("the program did not end on the way out");
        host.push(exit_step());
        return;
    }
    Action action = next_action();
    while (would_leave(action))
        action = next_action();
    ++given_;
    recent_.push_back(std::move(action.what));
    if (recent_.size() > kRecentActions) recent_.pop_front();
    host.push(action.events);
}

Action RandomRun::next_action() {
    if (waits_for_any_key() || input_.chance(80)) return input_.key();
    return input_.click(click_target());
}

void RandomRun::fail(const std::string& what) {
    std::ostringstream message;
    message << "seed " << seed_ << ", after action " << given_ << ": " << what
            << "\nlast actions, oldest first:";
    for (const std::string& action : recent_)
        message << "\n  " << action;
    ADD_FAILURE() << message.str();
    throw InvariantBroken();
}

testing_support::ProgramOutcome run_randomly(int (*entry)(), RandomRun& run) {
    current_run = &run;
    current_entry = entry;
    testing_support::ProgramOptions options;
    options.mouse = run.mouse();
    options.limit = std::chrono::seconds(120 + run.planned() / 200);
    return testing_support::run_program(
        &checked_entry,
        [&run](pickwell::console::HeadlessHost& host) {
            host.on_idle([&run](pickwell::console::HeadlessHost& h) { run.on_idle(h); });
        },
        options);
}

void expect_clean_run(int (*entry)(), RandomRun& run) {
    const auto outcome = run_randomly(entry, run);
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    EXPECT_TRUE(outcome.exited_with(0))
        << (outcome.exited_with(kEndedEarly) ? std::string("the program ended before the run's end")
                                             : testing_support::describe(outcome))
        << "\nreplay: PICKWELL_RANDOM_SEEDS=" << run.seed()
        << " PICKWELL_RANDOM_EVENTS=" << run.planned() << " random_event_tests --gtest_filter='"
        << test->test_suite_name() << ".*'";
}

}  // namespace hardening
