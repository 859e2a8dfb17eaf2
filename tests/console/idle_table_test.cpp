// The idle rule has no cliff: a loop that works between its input queries, for a microsecond or
// for hundreds, makes as many passes with the idle sleep as without it, drawing or not; a loop
// that does nothing but ask sleeps: until input by default, at most once a tick with the tick
// setting. Frames reach the host at most once per frame interval, and the one held back is shown
// before the host waits. Time is the test's own clock: a pass's work moves it on, and so does a
// host that waits.
#include <gtest/gtest.h>

#include <pickwell/conio.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "console/machine.h"

namespace console_test {
namespace {

using namespace std::chrono_literals;
using pickwell::console::Deadline;
using pickwell::console::IdleSleep;
using pickwell::console::kTimerTick;
using pickwell::console::Machine;

Deadline::Clock::time_point now{};
Deadline::Clock::time_point test_clock() {
    return now;
}

// A host on the test's clock. A bounded wait passes the time up to its deadline; a wait without
// bound ends the run (the program would sleep until a key). With sleeping off it never waits.
class ClockedHost : public pickwell::console::Host {
  public:
    explicit ClockedHost(bool sleeps) : sleeps_(sleeps) {}
    bool has_mouse() const override { return false; }
    void present(const pickwell::console::Frame& frame) override {
        ++frames_;
        const pickwell::console::ScreenCells cells = frame.video.cells();
        shown_.assign(cells.begin(), cells.end());
    }
    std::optional<pickwell::console::InputEvent> next_event(Deadline deadline) override {
        if (!sleeps_ || !deadline.waits()) return std::nullopt;
        ++waits_;
        woke_ = true;
        const pickwell::console::ScreenCells now_shown =
            pickwell::console::machine().video().cells();
        last_shown_at_wait_ =
            std::equal(shown_.begin(), shown_.end(), now_shown.begin(), now_shown.end());
        if (!deadline.bounded())
            asleep_ = true;
        else
            now = std::max(now, deadline.when());
        return std::nullopt;
    }
    void beep() override {}

    // Whether the host waited since the last call.
    bool take_wake_up() { return std::exchange(woke_, false); }
    int frames() const { return frames_; }
    int waits() const { return waits_; }
    bool asleep() const { return asleep_; }
    bool last_shown_at_wait() const { return last_shown_at_wait_; }

  private:
    bool sleeps_;
    int frames_ = 0;
    int waits_ = 0;
    bool asleep_ = false;
    bool woke_ = false;
    bool last_shown_at_wait_ = false;
    std::vector<pickwell::console::Cell> shown_;
};

// A machine on a clocked host and the test's clock, with the given idle sleep.
class ClockedMachine {
  public:
    ClockedMachine(bool sleeps, IdleSleep sleep) {
        pickwell::console::set_pc_settings({.idle_sleep = sleep});
        auto host = std::make_unique<ClockedHost>(sleeps);
        host_ = host.get();
        pickwell::console::install(std::move(host)).set_wall_clock(&test_clock);
    }
    ~ClockedMachine() { pickwell::console::set_pc_settings({}); }
    ClockedMachine(const ClockedMachine&) = delete;
    ClockedMachine& operator=(const ClockedMachine&) = delete;
    ClockedHost& host() { return *host_; }

  private:
    ClockedHost* host_;
};

struct Loop {
    std::chrono::nanoseconds work;  // between two queries
    int draw_every = 0;             // passes; 0: never draws
    // More time the first pass after the host waited takes: code that runs from cold caches.
    std::chrono::nanoseconds cold_start{0};
};

// The passes a loop makes in one second of the test's clock.
int passes(const Loop& loop, bool sleeps, IdleSleep sleep, ClockedHost** host_out = nullptr) {
    ClockedMachine machine(sleeps, sleep);
    const auto start = now;
    int passes = 0;
    while (now - start < 1s && !machine.host().asleep()) {
        now += loop.work;
        if (machine.host().take_wake_up()) now += loop.cold_start;
        if (loop.draw_every != 0 && passes % loop.draw_every == 0) {
            pickwell::gotoxy(1, 1);
            pickwell::cputs(std::to_string(passes).c_str());
        }
        pickwell::kbhit();
        ++passes;
    }
    if (host_out != nullptr) *host_out = &machine.host();
    return passes;
}

class IdleTable : public ::testing::TestWithParam<Loop> {};

TEST_P(IdleTable, ALoopThatWorksKeepsItsPassesUnderEitherSetting) {
    const int free_running = passes(GetParam(), false, IdleSleep::until_input);
    for (const IdleSleep sleep : {IdleSleep::until_input, IdleSleep::until_timer_tick}) {
        const int with_sleep = passes(GetParam(), true, sleep);
        EXPECT_GE(with_sleep, free_running * 9 / 10) << static_cast<int>(sleep);
    }
}

INSTANTIATE_TEST_SUITE_P(Loops, IdleTable,
                         ::testing::Values(Loop{1us}, Loop{5us}, Loop{20us}, Loop{40us}, Loop{60us},
                                           Loop{200us}, Loop{2ms}, Loop{20us, 10}, Loop{40us, 10},
                                           Loop{1us, 1}),
                         [](const auto& info) {
                             return std::to_string(info.param.work.count() / 1000) + "us" +
                                    (info.param.draw_every
                                         ? "_drawing_every_" + std::to_string(info.param.draw_every)
                                         : "");
                         });

TEST(IdleTable, ABarePollLoopSleepsUntilInputByDefault) {
    EXPECT_EQ(passes(Loop{0ns}, true, IdleSleep::until_input),
              Machine::kBareQueriesBeforeSleep + 1);
    // Next to nothing between the queries is nothing.
    EXPECT_EQ(passes(Loop{Machine::kBusyWaitGap / 2}, true, IdleSleep::until_input),
              Machine::kBareQueriesBeforeSleep + 1);
}

TEST(IdleTable, ABarePollLoopMakesAtMostOnePassATickWithTheTickSetting) {
    ClockedHost* host = nullptr;
    const int made = passes(Loop{0ns}, true, IdleSleep::until_timer_tick, &host);
    const int ticks = static_cast<int>(1s / kTimerTick) + 1;
    EXPECT_LE(made, ticks + Machine::kBareQueriesBeforeSleep);
    EXPECT_GE(made, ticks - 1);
}

TEST(IdleTable, AColdStartAfterEachWakeUpIsNoWork) {
    // A bare loop whose first pass after a sleep takes 30 us still sleeps once a tick: the pass
    // after the wake-up does not wait, the next one does.
    ClockedHost* host = nullptr;
    const int made = passes(Loop{0ns, 0, 30us}, true, IdleSleep::until_timer_tick, &host);
    const int ticks = static_cast<int>(1s / kTimerTick) + 1;
    EXPECT_LE(host->waits(), ticks);
    EXPECT_LE(made, 2 * ticks + Machine::kBareQueriesBeforeSleep);
    EXPECT_EQ(passes(Loop{0ns, 0, 30us}, true, IdleSleep::until_input),
              Machine::kBareQueriesBeforeSleep + 1);
}

TEST(IdleTable, ALoopThatStartsWorkingAfterSleepingRunsFreeAgain) {
    ClockedMachine machine(true, IdleSleep::until_timer_tick);
    for (int i = 0; i < 20; ++i)
        pickwell::kbhit();  // waits for a time it reads from a clock the PC cannot see
    const int waited = machine.host().waits();
    ASSERT_GT(waited, 5);
    for (int i = 0; i < 1000; ++i) {
        now += 20us;
        pickwell::kbhit();
    }
    EXPECT_LE(machine.host().waits(), waited + 1);
}

TEST(FramePacing, AProgramThatDrawsWithoutPauseGetsOneFrameAnInterval) {
    ClockedHost* host = nullptr;
    passes(Loop{50us, 1}, true, IdleSleep::until_input, &host);
    // 20,000 passes each changed the screen; one second holds 60 display intervals.
    EXPECT_LE(host->frames(), 61);
    EXPECT_GE(host->frames(), 59);
}

TEST(FramePacing, TheHeldFrameIsShownBeforeTheHostWaits) {
    ClockedMachine machine(true, IdleSleep::until_input);
    for (int i = 0; i < 100; ++i) {
        now += 10us;
        pickwell::gotoxy(1, 1);
        pickwell::cputs(std::to_string(i).c_str());
        pickwell::kbhit();
    }
    ASSERT_LT(machine.host().frames(), 100);
    while (!machine.host().asleep())
        pickwell::kbhit();
    EXPECT_TRUE(machine.host().last_shown_at_wait());
}

}  // namespace
}  // namespace console_test
