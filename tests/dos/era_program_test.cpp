// DOS-era programs on the headless host. The C++ one: its interrupt routine sees every key event
// and chains to the BIOS, restoring the old routine gives the BIOS's back, and its far pointer
// wrote into the screen. The C one: its calls of the names that the C library has too reach the
// PC's functions through the drop-in headers' redirects, and no exception passes through its
// frames.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include <pickwell/conio.h>
#include <pickwell/interrupts.h>
#include <pickwell/terminal_host.h>

#include "tests/dos/c_program.h"
#include "tests/dos/dos_fixture.h"
#include "tests/dos/era_program.h"
#include "tests/support/screen.h"
#include "tests/terminal/own_terminal.h"

namespace dos_test {
namespace {

namespace keys = console_test::keys;
namespace terminal = pickwell::console::terminal;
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

TEST_F(EraProgramTest, GetpassOfACProgramIsThePcs) {
    host().push(keys::text("secretword\r"));
    EXPECT_STREQ(c_program_getpass("Key: "), "secretwo");
    EXPECT_EQ(text_at(1, 1, 7), "Key:   ");
}

TEST_F(EraProgramTest, GettextOfACProgramIsThePcs) {
    pickwell::cputs("AB");
    std::array<unsigned char, 4> cells{};
    EXPECT_EQ(c_program_gettext(1, 1, 2, 1, cells.data()), 1);
    EXPECT_EQ(cells[0], 'A');
    EXPECT_EQ(cells[2], 'B');
}

TEST_F(EraProgramTest, GetdateOfACProgramIsThePcs) {
    struct pickwell::date today {};
    c_program_getdate(&today);
    EXPECT_EQ(today.da_year, 2026);
    EXPECT_EQ(today.da_mon, 12);
    EXPECT_EQ(today.da_day, 22);
}

// An exception cannot pass through a C program's frames: the wrapper ends the program with the
// exception's message and status 1, here a terminal host's that finds its terminal gone.
TEST_F(EraProgramTest, ExceptionEndsTheCProgramWithItsMessageAndStatus1) {
    EXPECT_EXIT(
        {
            terminal::take_a_terminal_of_its_own();
            pickwell::console::install(terminal::make_terminal_host());
            terminal::lose_the_controlling_terminal();
            c_program_getch();
            std::_Exit(0);
        },
        testing::ExitedWithCode(1), "^This program needs a terminal to run on \\(/dev/tty: ");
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
