// A handler on vector 1Ch or 08h is called about 18.2 times a second, on the program's own
// thread, while the program waits (delay) or computes; a tick that lands inside a call into the
// PC is held until the call ends; the timer stops once the vectors are the BIOS's again.
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <pickwell/dos.h>
#include <pickwell/interrupts.h>

#include <chrono>

#include "console/machine.h"
#include "console/timer_interrupt.h"
#include "tests/console/console_fixture.h"

namespace console_test {
namespace {

volatile int ticks = 0;
volatile bool on_other_thread = false;
long program_thread = 0;
pickwell::interrupt_handler chained = nullptr;

void count_tick() {
    ticks = ticks + 1;
    if (::syscall(SYS_gettid) != program_thread) on_other_thread = true;
}

void count_and_chain() {
    count_tick();
    chained();
}

class TimerHookTest : public ConsoleTest {
  protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        ticks = 0;
        on_other_thread = false;
        program_thread = ::syscall(SYS_gettid);
    }
};

// Runs the steady clock on for `span` without calling into the PC.
void compute_for(std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) {
    }
}

TEST_F(TimerHookTest, A1ChHookCountsEighteenTicksOverADelayOfASecond) {
    const pickwell::interrupt_handler old = pickwell::getvect(0x1C);
    pickwell::setvect(0x1C, count_tick);
    pickwell::delay(1000);
    pickwell::setvect(0x1C, old);
    EXPECT_GE(ticks, 16);
    EXPECT_LE(ticks, 20);
    EXPECT_FALSE(on_other_thread);
}

TEST_F(TimerHookTest, An08hHookThatChainsRunsWhileTheProgramComputes) {
    int seen_by_1c = 0;
    chained = pickwell::getvect(0x08);
    pickwell::setvect(0x08, count_and_chain);
    static int* counter = nullptr;
    counter = &seen_by_1c;
    pickwell::setvect(
        0x1C, +[] { ++*counter; });
    compute_for(std::chrono::milliseconds(330));
    pickwell::setvect(0x08, chained);
    EXPECT_GE(ticks, 4);
    EXPECT_EQ(seen_by_1c, ticks) << "the BIOS's 08h handler raises 1Ch";
}

TEST_F(TimerHookTest, ATickInsideAPcCallWaitsForItsEnd) {
    const pickwell::interrupt_handler old = pickwell::getvect(0x1C);
    pickwell::setvect(0x1C, count_tick);
    int during = 0;
    {
        const pickwell::console::TimerInterrupt::Call call;
        compute_for(std::chrono::milliseconds(200));
        during = ticks;
    }
    const int after = ticks;
    pickwell::setvect(0x1C, old);
    EXPECT_EQ(during, 0);
    EXPECT_GE(after, 3);
}

TEST_F(TimerHookTest, NoTicksOnceTheVectorsAreTheBiossAgain) {
    const pickwell::interrupt_handler old = pickwell::getvect(0x1C);
    pickwell::setvect(0x1C, count_tick);
    pickwell::delay(120);
    pickwell::setvect(0x1C, old);
    const int counted = ticks;
    pickwell::delay(200);
    EXPECT_GT(counted, 0);
    EXPECT_EQ(ticks, counted);
    EXPECT_EQ(pickwell::getvect(0x1C), old);
}

TEST_F(TimerHookTest, AHookedProgramWaitingForInputWakesEachTick) {
    const pickwell::interrupt_handler old = pickwell::getvect(0x1C);
    pickwell::setvect(0x1C, count_tick);
    host().push(keys::text("k"));
    // The key comes after a few ticks: the host's script waits a bounded time for it.
    host().on_idle([](pickwell::console::HeadlessHost& h) {
        if (ticks >= 3) h.push(keys::text("x"));
    });
    EXPECT_EQ(getch(), 'k');
    EXPECT_EQ(getch(), 'x');
    pickwell::setvect(0x1C, old);
    EXPECT_GE(ticks, 3);
}

}  // namespace
}  // namespace console_test
