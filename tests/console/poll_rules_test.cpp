// How the machine asks its host for input: one event per query, frames presented before a query
// when the screen changed, waiting only when the program is idle and for as long as the setting
// allows, and a dry script failing loudly.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <string>
#include <vector>

#include <pickwell/conio.h>

#include "tests/console/console_fixture.h"
#include "tests/support/frame_interval.h"
#include "tests/support/screen.h"

namespace console_test {
namespace {

using pickwell::console::Deadline;
using pickwell::console::Machine;
using pickwell::console::ScriptExhausted;

// Records how long it is allowed to wait for events; it has none to give.
class RecordingHost : public pickwell::console::Host {
  public:
    explicit RecordingHost(std::vector<Deadline>& deadlines) : deadlines_(deadlines) {}
    bool has_mouse() const override { return true; }
    void present(const pickwell::console::Frame&) override {}
    std::optional<pickwell::console::InputEvent> next_event(Deadline deadline) override {
        deadlines_.push_back(deadline);
        return std::nullopt;
    }
    void beep() override {}

  private:
    std::vector<Deadline>& deadlines_;
};

// The clock the machine sees, moved on by the tests alone.
Deadline::Clock::time_point fake_wall_time{};
Deadline::Clock::time_point fake_wall() {
    return fake_wall_time;
}

// A machine on a recording host with the fake clocks and the given idle sleep.
class RecordingMachine {
  public:
    explicit RecordingMachine(pickwell::console::IdleSleep sleep = {}) {
        pickwell::console::set_pc_settings({.idle_sleep = sleep});
        Machine& m = pickwell::console::install(std::make_unique<RecordingHost>(deadlines_));
        m.set_wall_clock(&fake_wall);
    }
    ~RecordingMachine() { pickwell::console::set_pc_settings({}); }
    RecordingMachine(const RecordingMachine&) = delete;
    RecordingMachine& operator=(const RecordingMachine&) = delete;

    // For each query that reached the host, whether it was allowed to wait.
    std::vector<bool> waits() const {
        std::vector<bool> waits;
        for (const Deadline& deadline : deadlines_)
            waits.push_back(deadline.waits());
        return waits;
    }
    const std::vector<Deadline>& deadlines() const { return deadlines_; }

  private:
    std::vector<Deadline> deadlines_;
};

void key_query() {
    kbhit();
}
void shift_query() {
    interrupt(0x16, regs(0x0200));
}
void position_query() {
    interrupt(0x33, regs(0x03));
}
void press_query() {
    interrupt(0x33, regs(0x05));
}
void show_pointer() {
    interrupt(0x33, regs(0x01));
}
void hide_pointer() {
    interrupt(0x33, regs(0x02));
}
void draw() {
    putch('x');
}
// Events applied straight to the machine, outside any input query.
void deliver_move() {
    pickwell::console::machine().deliver(pickwell::console::MouseEvent{8, 8, 0});
}
void deliver_press() {
    pickwell::console::machine().deliver(pickwell::console::MouseEvent{0, 0, 1});
}
void deliver_key() {
    pickwell::console::machine().deliver(keys::text("k").front());
}
void read_clock() {
    pickwell::console::machine().note_clock_read();
}
// The least work a loop does between two queries.
void compute() {
    fake_wall_time += std::chrono::microseconds(1);
}
// What a loop that does nothing but ask costs between two queries.
void loop_overhead() {
    fake_wall_time += Machine::kBusyWaitGap / 2;
}
// Writes the cells with what they already hold: the screen does not change.
void redraw_unchanged() {
    clreol();
    movetext(1, 1, 80, 25, 1, 1);
}

// Brings the machine to the point where its next bare query may wait: the first query follows
// no empty one, each of the others is bare.
void settle() {
    for (int i = 0; i < Machine::kBareQueriesBeforeSleep; ++i)
        key_query();
}

struct WaitCase {
    const char* name;
    std::vector<void (*)()> actions;  // after settle()
    std::vector<bool> waits;          // of the queries among the actions
};

class IdleWaitTest : public ::testing::TestWithParam<WaitCase> {};

TEST_P(IdleWaitTest, OnlyAnIdleProgramWithNothingPendingLetsTheHostWait) {
    const RecordingMachine machine;
    settle();
    for (const auto action : GetParam().actions)
        action();
    const std::vector<bool> waits = machine.waits();
    const std::vector<bool> settling(waits.begin(),
                                     waits.begin() + Machine::kBareQueriesBeforeSleep);
    EXPECT_EQ(settling, std::vector<bool>(Machine::kBareQueriesBeforeSleep, false));
    EXPECT_EQ(std::vector<bool>(waits.begin() + Machine::kBareQueriesBeforeSleep, waits.end()),
              GetParam().waits);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IdleWaitTest,
    ::testing::Values(
        WaitCase{"kbhit", {key_query}, {true}},
        WaitCase{"stays_idle", {key_query, key_query}, {true, true}},
        WaitCase{
            "any_kind_of_query", {shift_query, position_query, press_query}, {true, true, true}},
        WaitCase{"unchanged_cells_are_no_drawing", {redraw_unchanged, key_query}, {true}},
        WaitCase{"loop_overhead_is_no_computing", {loop_overhead, key_query}, {true}},
        WaitCase{"show_and_hide_ask_nothing", {show_pointer, hide_pointer}, {}},
        // Drawing, an event, a clock read or computing start the count of bare queries afresh.
        WaitCase{"drawing_between", {draw, key_query, key_query}, {false, false}},
        WaitCase{"pointer_shown_between", {show_pointer, key_query}, {false}},
        WaitCase{"event_delivered_between", {deliver_move, key_query}, {false}},
        WaitCase{"clock_read_between", {read_clock, key_query}, {false}},
        WaitCase{"computing_between", {compute, key_query}, {false}},
        // A loop that computes between a few bare queries is never put to sleep.
        WaitCase{"computing_loop",
                 {compute, key_query, shift_query, press_query, compute, key_query},
                 {false, false, false, false}},
        WaitCase{"key_in_the_buffer", {deliver_key, shift_query, shift_query}, {false, false}},
        // A press that arrived before the loop that asks for it is its answer at once.
        WaitCase{"press_counted_before_its_query",
                 {deliver_press, key_query, press_query},
                 {false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IdleWaitTest, TheFirstQueryAfterEnoughBareOnesWaits) {
    const RecordingMachine machine;
    for (int i = 0; i <= Machine::kBareQueriesBeforeSleep; ++i)
        key_query();
    std::vector<bool> expected(Machine::kBareQueriesBeforeSleep, false);
    expected.push_back(true);
    EXPECT_EQ(machine.waits(), expected);
}

TEST(IdleSleepTest, WithoutBoundByDefault) {
    const RecordingMachine machine;
    settle();
    key_query();
    EXPECT_EQ(machine.deadlines().back(), Deadline::without_bound());
}

TEST(IdleSleepTest, UntilTheNextTimerTickWithTheTickSetting) {
    using pickwell::console::kTimerTick;
    // 10.5 ticks after the clock's epoch: the next tick is the eleventh.
    fake_wall_time = Deadline::Clock::time_point(
        std::chrono::duration_cast<Deadline::Clock::duration>(kTimerTick * 21 / 2));
    const RecordingMachine machine(pickwell::console::IdleSleep::until_timer_tick);
    settle();
    key_query();
    EXPECT_EQ(machine.deadlines().back().when().time_since_epoch(), 11 * kTimerTick);
}

TEST(IdleSleepTest, ABlockingReadWaitsWithoutBoundUnderTheTickSetting) {
    const RecordingMachine machine(pickwell::console::IdleSleep::until_timer_tick);
    // The host has no key for getch(), which would wait for ever: its query is made alone.
    pickwell::console::machine().poll(Machine::Wait::until_event);
    ASSERT_EQ(machine.deadlines().size(), 1u);
    EXPECT_EQ(machine.deadlines()[0], Deadline::without_bound());
}

// The queries of these tests follow each other with no time between them, as a loop that only
// asks does, whatever the build's speed.
class PollRulesTest : public ConsoleTest {
  protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        pickwell::console::machine().set_wall_clock(&fake_wall);
    }
};

TEST_F(PollRulesTest, BlockingOnADryScriptThrows) {
    host().push(keys::text("a"));
    EXPECT_EQ(getch(), 'a');
    EXPECT_THROW(getch(), ScriptExhausted);
}

TEST_F(PollRulesTest, PollingOnADryScriptThrowsOnceIdle) {
    for (int i = 0; i < Machine::kBareQueriesBeforeSleep; ++i)
        EXPECT_NO_THROW(kbhit());
    EXPECT_THROW(kbhit(), ScriptExhausted);
}

TEST_F(PollRulesTest, TheMachineWorksOnAfterAThrow) {
    EXPECT_THROW(getch(), ScriptExhausted);
    host().push(keys::text("z"));
    EXPECT_EQ(getch(), 'z');
}

TEST_F(PollRulesTest, EachQueryTakesOneEvent) {
    host().push(keys::text("ab"));  // four events: two makes, two breaks
    for (int i = 0; i < 3; ++i)
        shift_query();
    EXPECT_FALSE(host().script_empty());
    shift_query();
    EXPECT_TRUE(host().script_empty());
}

TEST_F(PollRulesTest, CheckpointsRunWhenTheProgramWaitsWithTheScreenShown) {
    bool checked = false;
    host().push(keys::text("a"));
    host().checkpoint([&] {
        checked = true;
        EXPECT_EQ(testing_support::text_at(1, 1, 3), "a!b");
        EXPECT_EQ(host().frames(), 2);
    });
    host().push(keys::text("b"));
    EXPECT_EQ(getch(), 'a');
    EXPECT_FALSE(checked);
    cputs("a!b");
    EXPECT_EQ(getch(), 'b');
    EXPECT_TRUE(checked);
}

TEST_F(PollRulesTest, ACheckpointWaitsForAQueryThatWouldWait) {
    feed_idle_queries();
    bool checked = false;
    host().checkpoint([&] { checked = true; });
    for (int i = 0; i < Machine::kBareQueriesBeforeSleep; ++i)
        kbhit();
    EXPECT_FALSE(checked);
    kbhit();
    EXPECT_TRUE(checked);
}

TEST_F(PollRulesTest, AFrameIsPresentedBeforeAQueryOnlyWhenTheScreenChanged) {
    const testing_support::ScopedFrameInterval every_change(std::chrono::nanoseconds::zero());
    feed_idle_queries();
    kbhit();
    EXPECT_EQ(host().frames(), 1);
    kbhit();
    EXPECT_EQ(host().frames(), 1);
    draw();
    kbhit();
    EXPECT_EQ(host().frames(), 2);
    pickwell::console::machine().deliver(pickwell::console::clicks::move_to(10, 10));
    kbhit();
    EXPECT_EQ(host().frames(), 2) << "a hidden pointer moved";
    show_pointer();
    kbhit();
    EXPECT_EQ(host().frames(), 3);
    pickwell::console::machine().deliver(pickwell::console::clicks::move_to(11, 10));
    kbhit();
    EXPECT_EQ(host().frames(), 4) << "the shown pointer moved to another cell";
}

void position_query_routine() {
    position_query();
}

TEST_F(PollRulesTest, AMouseEventHandlerTakesNoFurtherEvents) {
    host().push(keys::text("a").front());
    set_mouse_event_handler(0x01, position_query_routine);
    pickwell::console::machine().deliver(pickwell::console::clicks::move_to(3, 3));
    EXPECT_FALSE(host().script_empty());
}

}  // namespace
}  // namespace console_test
