// The INT 33h mouse driver through int86: reset, the show/hide counter, position, presses,
// ranges, the user event handler and the display page; and no driver at all.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/console/console_fixture.h"

namespace console_test {
namespace {

REGS mouse(std::uint16_t ax, std::uint16_t bx = 0, std::uint16_t cx = 0, std::uint16_t dx = 0) {
    return interrupt(0x33, regs(ax, bx, cx, dx));
}

void deliver(const std::vector<InputEvent>& events) {
    for (const InputEvent& event : events)
        pickwell::console::machine().deliver(event);
}

bool pointer_shown() {
    return pickwell::console::machine().mouse_driver().pointer_shown();
}

class MouseDriverTest : public ConsoleTest {
  protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        feed_idle_queries();
    }
};

TEST_F(MouseDriverTest, ResetReportsTheDriverAndLeavesThePointerHidden) {
    EXPECT_FALSE(pointer_shown());
    EXPECT_EQ(mouse(0x00).x.ax, 0xFFFF);
    EXPECT_FALSE(pointer_shown());
    mouse(0x01);
    ASSERT_TRUE(pointer_shown());
    mouse(0x00);
    EXPECT_FALSE(pointer_shown());
}

struct CounterCase {
    const char* name;
    std::vector<std::uint16_t> functions;
    bool shown;
};

class ShowHideCounterTest : public MouseDriverTest,
                            public ::testing::WithParamInterface<CounterCase> {};

TEST_P(ShowHideCounterTest, ShowsOnlyWhenEveryHideIsUndone) {
    for (const std::uint16_t function : GetParam().functions)
        mouse(function);
    EXPECT_EQ(pointer_shown(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShowHideCounterTest,
    ::testing::Values(CounterCase{"show", {0x01}, true},
                      CounterCase{"show_hide", {0x01, 0x02}, false},
                      CounterCase{"two_hides_need_two_shows", {0x01, 0x02, 0x02, 0x01}, false},
                      CounterCase{"two_hides_two_shows", {0x01, 0x02, 0x02, 0x01, 0x01}, true},
                      CounterCase{"shows_do_not_bank", {0x01, 0x01, 0x02}, false},
                      CounterCase{"hide_first", {0x02, 0x01}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MouseDriverTest, PositionAndButtonsFollowTheHardware) {
    deliver({MouseEvent{80, 40, 0}});
    REGS out = mouse(0x03);
    EXPECT_EQ(out.x.cx, 80);
    EXPECT_EQ(out.x.dx, 40);
    EXPECT_EQ(out.x.bx, 0);
    deliver({MouseEvent{88, 48, 0x03}});
    out = mouse(0x03);
    EXPECT_EQ(out.x.cx, 88);
    EXPECT_EQ(out.x.dx, 48);
    EXPECT_EQ(out.x.bx, 0x03);
}

TEST_F(MouseDriverTest, SetPositionMovesThePointerWithinTheRange) {
    mouse(0x04, 0, 100, 50);
    REGS out = mouse(0x03);
    EXPECT_EQ(out.x.cx, 100);
    EXPECT_EQ(out.x.dx, 50);
    mouse(0x07, 0, 16, 300);
    mouse(0x04, 0, 400, 50);
    EXPECT_EQ(mouse(0x03).x.cx, 300);
    mouse(0x04, 0, 0, 50);
    EXPECT_EQ(mouse(0x03).x.cx, 16);
}

TEST_F(MouseDriverTest, PressInformationCountsPerButtonSinceTheLastQuery) {
    deliver(clicks::at(3, 4, 0));
    deliver(clicks::at(5, 6, 0));
    deliver(clicks::at(10, 10, 1));
    REGS left = mouse(0x05, 0);
    EXPECT_EQ(left.x.bx, 2);
    EXPECT_EQ(left.x.cx, 32);  // the second press, at column 5, row 6
    EXPECT_EQ(left.x.dx, 40);
    EXPECT_EQ(left.x.ax, 0);  // nothing held now
    EXPECT_EQ(mouse(0x05, 0).x.bx, 0);
    REGS right = mouse(0x05, 1);
    EXPECT_EQ(right.x.bx, 1);
    EXPECT_EQ(right.x.cx, 72);
    EXPECT_EQ(right.x.dx, 72);
    EXPECT_EQ(mouse(0x05, 2).x.bx, 0);
}

TEST_F(MouseDriverTest, PressInformationGivesTheStateOfAllButtons) {
    deliver({MouseEvent{8, 8, 0x02}});
    const REGS out = mouse(0x05, 0);
    EXPECT_EQ(out.x.ax, 0x02);
    EXPECT_EQ(out.x.bx, 0);
    EXPECT_EQ(mouse(0x05, 1).x.bx, 1);
}

struct RangeCase {
    const char* name;
    std::uint16_t function;
    int low, high;
    MouseEvent moved_to;
    int x, y;
};

class RangeTest : public MouseDriverTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(RangeTest, ClampsThePointer) {
    const RangeCase& c = GetParam();
    mouse(c.function, 0, static_cast<std::uint16_t>(c.low), static_cast<std::uint16_t>(c.high));
    deliver({c.moved_to});
    const REGS out = mouse(0x03);
    EXPECT_EQ(static_cast<std::int16_t>(out.x.cx), c.x);
    EXPECT_EQ(static_cast<std::int16_t>(out.x.dx), c.y);
    EXPECT_LT(pickwell::console::machine().mouse_driver().pointer_col(),
              pickwell::console::kDefaultScreenSize.cols);
    EXPECT_LT(pickwell::console::machine().mouse_driver().pointer_row(),
              pickwell::console::kDefaultScreenSize.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RangeTest,
    ::testing::Values(RangeCase{"x_below", 0x07, 100, 200, {50, 50, 0}, 100, 50},
                      RangeCase{"x_above_swapped", 0x07, 200, 100, {300, 50, 0}, 200, 50},
                      RangeCase{"x_inside", 0x07, 100, 200, {150, 50, 0}, 150, 50},
                      RangeCase{"y_above", 0x08, 40, 80, {50, 199, 0}, 50, 80},
                      RangeCase{"y_below", 0x08, 40, 80, {50, 0, 0}, 50, 40},
                      RangeCase{"x_beyond_the_screen", 0x07, -50, 1000, {2000, 50, 0}, 639, 50},
                      RangeCase{"x_before_the_screen", 0x07, -50, 1000, {-20, 50, 0}, 0, 50},
                      RangeCase{"y_beyond_the_screen", 0x08, -8, 30000, {50, 900, 0}, 50, 199}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MouseDriverTest, SettingARangeMovesThePointerIntoIt) {
    mouse(0x04, 0, 300, 150);
    mouse(0x07, 0, 0, 100);
    mouse(0x08, 0, 160, 180);
    const REGS out = mouse(0x03);
    EXPECT_EQ(out.x.cx, 100);
    EXPECT_EQ(out.x.dx, 160);
}

int handler_calls = 0;
void count_call() {
    ++handler_calls;
}

struct HandlerCase {
    const char* name;
    std::uint16_t mask;
    std::vector<InputEvent> events;
    int calls;
};

class EventHandlerTest : public MouseDriverTest,
                         public ::testing::WithParamInterface<HandlerCase> {};

TEST_P(EventHandlerTest, IsCalledForTheEventsOfItsMask) {
    const HandlerCase& c = GetParam();
    handler_calls = 0;
    set_mouse_event_handler(c.mask, count_call);
    deliver(c.events);
    EXPECT_EQ(handler_calls, c.calls);
}

std::vector<InputEvent> concat(std::vector<InputEvent> a, const std::vector<InputEvent>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EventHandlerTest,
    ::testing::Values(
        HandlerCase{"left_press", 0x02, clicks::at(5, 5, 0), 1},
        HandlerCase{"left_release", 0x04, clicks::at(5, 5, 0), 1},
        HandlerCase{"right_press_ignores_left", 0x08, clicks::at(5, 5, 0), 0},
        HandlerCase{"right_press", 0x08, clicks::at(5, 5, 1), 1},
        HandlerCase{"right_release", 0x10, clicks::at(5, 5, 1), 1},
        HandlerCase{"middle_press", 0x20, {MouseEvent{8, 8, 0x04}}, 1},
        HandlerCase{"movement", 0x01, {clicks::move_to(5, 5), clicks::move_to(6, 5)}, 2},
        HandlerCase{"no_movement", 0x01, {clicks::move_to(5, 5), clicks::move_to(5, 5)}, 1},
        HandlerCase{"every_event", 0x7F, concat(clicks::at(5, 5, 0), clicks::at(5, 5, 1)), 4},
        HandlerCase{"empty_mask", 0x00, clicks::at(5, 5, 0), 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MouseDriverTest, ResetRemovesTheEventHandler) {
    handler_calls = 0;
    set_mouse_event_handler(0x7F, count_call);
    mouse(0x00);
    deliver(clicks::at(5, 5, 0));
    EXPECT_EQ(handler_calls, 0);
}

TEST_F(MouseDriverTest, CodeAddressesResolveToTheirRoutines) {
    const far_address address = code_address(count_call);
    EXPECT_EQ(routine_at(address), count_call);
    EXPECT_EQ(code_address(count_call).offset, address.offset);
    EXPECT_EQ(routine_at(far_address{0x1234, 0x5678}), nullptr);
}

TEST_F(MouseDriverTest, DisplayPageIsKeptUntilReset) {
    EXPECT_EQ(mouse(0x1E).x.bx, 0);
    mouse(0x1D, 1);
    EXPECT_EQ(mouse(0x1E).x.bx, 1);
    mouse(0x00);
    EXPECT_EQ(mouse(0x1E).x.bx, 0);
}

class NoDriverTest : public ConsoleTest {
  protected:
    void SetUp() override {
        reinstall(false);
        feed_idle_queries();
    }
};

class NoDriverFunctionTest : public NoDriverTest,
                             public ::testing::WithParamInterface<std::uint16_t> {};

TEST_P(NoDriverFunctionTest, LeavesTheRegistersUnchanged) {
    const REGS in = regs(GetParam(), 0x1111, 0x2222, 0x3333);
    const REGS out = interrupt(0x33, in);
    EXPECT_EQ(out.x.ax, in.x.ax);
    EXPECT_EQ(out.x.bx, in.x.bx);
    EXPECT_EQ(out.x.cx, in.x.cx);
    EXPECT_EQ(out.x.dx, in.x.dx);
    EXPECT_FALSE(pointer_shown());
}

INSTANTIATE_TEST_SUITE_P(Functions, NoDriverFunctionTest,
                         ::testing::Values(0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x07, 0x08, 0x0C,
                                           0x1D, 0x1E));

TEST_F(NoDriverTest, ResetAnswersZeroAndTheHardwareIsIgnored) {
    EXPECT_EQ(mouse(0x00).x.ax, 0);
    mouse(0x01);
    deliver(clicks::at(5, 5, 0));
    EXPECT_FALSE(pointer_shown());
    EXPECT_EQ(mouse(0x05, 0).x.bx, 0);
}

}  // namespace
}  // namespace console_test
