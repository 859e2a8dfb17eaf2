// The DOS-era C++ program on the headless host: its interrupt routine sees every key event and
// chains to the BIOS, restoring the old routine gives the BIOS's back, and its far pointer
// wrote into the screen.
#include <gtest/gtest.h>

#include <pickwell/interrupts.h>

#include "tests/dos/dos_fixture.h"
#include "tests/dos/era_program.h"
#include "tests/support/screen.h"

namespace dos_test {
namespace {

namespace keys = console_test::keys;
using testing_support::text_at;

class EraProgramTest : public DosTest {};

TEST_F(EraProgramTest, HookChainsAndIsTakenOutAgain) {
    const pickwell::interrupt_handler bios = pickwell::getvect(9);
    host().push(keys::text("k"));
    EXPECT_EQ(era_program::main(), 0);
    EXPECT_EQ(pickwell::getvect(9), bios);
    EXPECT_EQ(text_at(1, 1, 5), "12:00");
    EXPECT_EQ(text_at(2, 1, 1), "K");
    EXPECT_EQ(testing_support::attr_at(1, 2), 0x0C);
    EXPECT_EQ(text_at(3, 1, 21), "key k, 1 events, 1   ");
}

TEST_F(EraProgramTest, AnOldRoutineKeptAsVariadicCallsTheOriginal) {
    int calls = 0;
    static int* counter = nullptr;
    counter = &calls;
    const pickwell::interrupt_handler plain = [] { ++*counter; };
    pickwell::setvect(0x60, plain);
    const pickwell::variadic_handler kept = pickwell::getvect(0x60);
    kept();
    EXPECT_EQ(calls, 1);
    pickwell::setvect(0x60, kept);
    EXPECT_EQ(pickwell::getvect(0x60), plain);  // the same routine, not a trampoline
}

// The test binary includes the drop-in headers (in era_program.cpp), so it runs with the DOS
// defaults.
TEST(DosPlatform, ProgramsThatIncludeADosHeaderGetTheDosDefaults) {
    EXPECT_EQ(pickwell::console::pc_settings().idle_sleep,
              pickwell::console::IdleSleep::until_timer_tick);
    EXPECT_EQ(pickwell::console::pc_settings().output, pickwell::console::ProgramOutput::dos_text);
}

}  // namespace
}  // namespace dos_test
