// delay, and how long an idle program may sleep: without bound by default, until
// the next timer tick under the DOS defaults; reading a clock is not being idle.
#include <gtest/gtest.h>

#include <string>

#include <pickwell/conio.h>
#include <pickwell/dos.h>

#include "tests/dos/dos_fixture.h"

namespace dos_test {
namespace {

class DosTimingTest : public DosTest {};

TEST_F(DosTimingTest, DelayShowsTheScreenAndPausesOnThePcsClock) {
    const auto start = clock().now();
    pickwell::cputs("frame");
    const int frames = host().frames();
    pickwell::delay(250);
    EXPECT_EQ(host().frames(), frames + 1);
    EXPECT_EQ(clock().now() - start, 250ms);
    pickwell::delay(0);
    EXPECT_EQ(host().frames(), frames + 1);  // nothing new to show
}


// A program that reads one of the PC's clocks between its input queries is waiting for a time,
// not for input: it is never put to sleep. On the headless host with an empty script, a sleep
// without bound is ScriptExhausted.
struct ClockReadCase {
    const char* name;
    void (*read)();
};

class ClockReadTest : public DosTest, public ::testing::WithParamInterface<ClockReadCase> {
  protected:
    void SetUp() override {
        DosTest::SetUp();
        // No time passes between the queries: only the clock reads can keep the program awake.
        pickwell::console::machine().set_wall_clock(
            +[] { return pickwell::console::Deadline::Clock::time_point{}; });
    }
};

TEST_P(ClockReadTest, KeepsAPollingProgramAwake) {
    for (int i = 0; i < 20; ++i) {
        EXPECT_NO_THROW(pickwell::kbhit());
        GetParam().read();
    }
}

TEST_F(ClockReadTest, WithoutOneThePollingProgramSleeps) {
    EXPECT_THROW(for (int i = 0; i < 20; ++i) pickwell::kbhit(),
                 pickwell::console::ScriptExhausted);
}

INSTANTIATE_TEST_SUITE_P(
    Reads, ClockReadTest,
    ::testing::Values(ClockReadCase{"gettime",
                                    [] {
                                        struct pickwell::time now {};
                                        pickwell::gettime(&now);
                                    }},
                      ClockReadCase{"timer_interrupt",
                                    [] { console_test::interrupt(0x1A, console_test::regs(0)); }},
                      ClockReadCase{"dos_time",
                                    [] {
                                        REGS r = console_test::regs(0x2C00);
                                        pickwell::intdos(&r, &r);
                                    }},
                      ClockReadCase{"delay", [] { pickwell::delay(1); }},
                      ClockReadCase{"peek_of_the_tick_count",
                                    [] { pickwell::peek(0x0040, 0x006C); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dos_test
