// The DOS-era names that the C library has too: a C program's calls reach the PC's functions
// through the drop-in header's redirects, and an exception never passes through its frames.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include <pickwell/conio.h>
#include <pickwell/terminal_host.h>

#include "tests/dos/c_program.h"
#include "tests/dos/dos_fixture.h"
#include "tests/support/screen.h"
#include "tests/terminal/own_terminal.h"

namespace dos_test {
namespace {

namespace keys = console_test::keys;
using testing_support::text_at;

class CProgramTest : public DosTest {};

TEST_F(CProgramTest, GetpassOfACProgramIsThePcs) {
    host().push(keys::text("secretword\r"));
    EXPECT_STREQ(c_program_getpass("Key: "), "secretwo");
    EXPECT_EQ(text_at(1, 1, 7), "Key:   ");
}

TEST_F(CProgramTest, GettextOfACProgramIsThePcs) {
    pickwell::cputs("AB");
    std::array<unsigned char, 4> cells{};
    EXPECT_EQ(c_program_gettext(1, 1, 2, 1, cells.data()), 1);
    EXPECT_EQ(cells[0], 'A');
    EXPECT_EQ(cells[2], 'B');
}

TEST_F(CProgramTest, GetdateOfACProgramIsThePcs) {
    struct pickwell::date today {};
    c_program_getdate(&today);
    EXPECT_EQ(today.da_year, 2026);
    EXPECT_EQ(today.da_mon, 12);
    EXPECT_EQ(today.da_day, 22);
}

// An exception cannot pass through a C program's frames: the wrapper ends the program with the
// exception's message and status 1, here a terminal host's that finds its terminal gone.
TEST_F(CProgramTest, ExceptionEndsTheCProgramWithItsMessageAndStatus1) {
    EXPECT_EXIT(
        {
            pickwell::console::terminal::take_a_terminal_of_its_own();
            pickwell::console::install(pickwell::console::terminal::make_terminal_host());
            pickwell::console::terminal::lose_the_controlling_terminal();
            c_program_getch();
            std::_Exit(0);
        },
        testing::ExitedWithCode(1), "^This program needs a terminal to run on \\(/dev/tty: ");
}

}  // namespace
}  // namespace dos_test
