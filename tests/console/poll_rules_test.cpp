// How the machine asks its host for input: one event per query, frames presented before a query
// when the screen changed, waiting only when the program is idle, and a dry script failing loudly.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include <pickwell/conio.h>

#include "tests/console/console_fixture.h"
#include "tests/support/screen.h"

namespace console_test {
namespace {

using pickwell::console::ScriptExhausted;

// Records how it is asked for events; it has none to give.
class RecordingHost : public pickwell::console::Host {
  public:
    explicit RecordingHost(std::vector<bool>& waits) : waits_(waits) {}
    bool has_mouse() const override { return true; }
    void present(const pickwell::console::Frame&) override {}
    std::optional<pickwell::console::InputEvent> next_event(bool wait) override {
        waits_.push_back(wait);
        return std::nullopt;
    }
    void beep() override {}

  private:
    std::vector<bool>& waits_;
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
// An event applied straight to the machine, outside any input query.
void deliver_press() {
    pickwell::console::machine().deliver(pickwell::console::MouseEvent{0, 0, 1});
}
// Writes the cells with what they already hold: the screen does not change.
void redraw_unchanged() {
    clreol();
    movetext(1, 1, 80, 25, 1, 1);
}

struct WaitCase {
    const char* name;
    std::vector<void (*)()> actions;
    std::vector<bool> waits;
};

class IdleWaitTest : public ::testing::TestWithParam<WaitCase> {};

TEST_P(IdleWaitTest, TheSecondEmptyQueryWithoutDrawingAsksTheHostToWait) {
    std::vector<bool> waits;
    pickwell::console::install(std::make_unique<RecordingHost>(waits));
    for (const auto action : GetParam().actions)
        action();
    EXPECT_EQ(waits, GetParam().waits);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IdleWaitTest,
    ::testing::Values(
        WaitCase{"kbhit_twice", {key_query, key_query}, {false, true}},
        WaitCase{"stays_idle", {key_query, key_query, key_query}, {false, true, true}},
        WaitCase{"drawing_between", {key_query, draw, key_query}, {false, false}},
        WaitCase{"unchanged_cells_are_no_drawing",
                 {key_query, redraw_unchanged, key_query},
                 {false, true}},
        WaitCase{"pointer_shown_between", {key_query, show_pointer, key_query}, {false, false}},
        WaitCase{
            "event_delivered_between", {key_query, deliver_press, press_query}, {false, false}},
        WaitCase{
            "any_kind_of_query", {shift_query, position_query, press_query}, {false, true, true}},
        WaitCase{"show_and_hide_ask_nothing", {show_pointer, hide_pointer}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

class PollRulesTest : public ConsoleTest {};

TEST_F(PollRulesTest, BlockingOnADryScriptThrows) {
    host().push(keys::text("a"));
    EXPECT_EQ(getch(), 'a');
    EXPECT_THROW(getch(), ScriptExhausted);
}

TEST_F(PollRulesTest, PollingOnADryScriptThrowsOnceIdle) {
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
    kbhit();
    EXPECT_FALSE(checked);
    kbhit();
    EXPECT_TRUE(checked);
}

TEST_F(PollRulesTest, AFrameIsPresentedBeforeAQueryOnlyWhenTheScreenChanged) {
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
