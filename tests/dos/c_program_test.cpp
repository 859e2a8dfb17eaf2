// The DOS-era names that the C library has too: a C program's calls reach the PC's functions
// through the drop-in header's redirects.
#include <gtest/gtest.h>

#include <array>

#include <pickwell/conio.h>

#include "tests/dos/c_program.h"
#include "tests/dos/dos_fixture.h"
#include "tests/support/screen.h"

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

}  // namespace
}  // namespace dos_test
