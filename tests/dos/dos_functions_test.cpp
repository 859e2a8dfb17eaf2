// INT 21h through intdos and intdosx: console input and output, strings named by DS:DX, the
// time and date, and the end of the program.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include <pickwell/dos.h>

#include "console/bios_services.h"
#include "tests/dos/dos_fixture.h"
#include "tests/support/screen.h"

namespace dos_test {
namespace {

using console_test::regs;
namespace keys = console_test::keys;
using testing_support::text_at;

class DosFunctionsTest : public DosTest {
  protected:
    static REGS dos(std::uint16_t ax, std::uint16_t dx = 0) {
        REGS r = regs(ax, 0, 0, dx);
        pickwell::intdos(&r, &r);
        return r;
    }
};

TEST_F(DosFunctionsTest, CharacterOutputGoesThroughTheTeletypeWithTabs) {
    pickwell::textattr(0x1F);
    for (const char c : std::string("a\tb\r\nc"))
        dos(0x0200, static_cast<unsigned char>(c));
    EXPECT_EQ(text_at(1, 1, 10), "a       b ");
    EXPECT_EQ(text_at(2, 1, 1), "c");
    EXPECT_EQ(testing_support::attr_at(1, 1), 0x07);  // DOS output keeps the cell's attribute
}

TEST_F(DosFunctionsTest, AStringAtDsDxEndsAtItsDollar) {
    static const char message[] = "Hello$ not this";
    SREGS segs{};
    segs.ds = static_cast<std::uint16_t>(pickwell::FP_SEG(message));
    REGS r = regs(0x0900, 0, 0, static_cast<std::uint16_t>(pickwell::FP_OFF(message)));
    pickwell::intdosx(&r, &r, &segs);
    EXPECT_EQ(text_at(1, 1, 8), "Hello   ");
    // intdos takes DS from segread: the segment that FP_OFF has just given.
    dos(0x0900, static_cast<std::uint16_t>(pickwell::FP_OFF(message + 1)));
    EXPECT_EQ(text_at(1, 1, 10), "Helloello ");
    SREGS now{};
    pickwell::segread(&now);
    EXPECT_EQ(now.ds, segs.ds);
    EXPECT_EQ(now.cs, 0xF000);
}

TEST_F(DosFunctionsTest, Int86TakesTheProgramsDataSegmentForDsDx) {
    static const char message[] = "Near$";
    REGS r = regs(0x0900, 0, 0, static_cast<std::uint16_t>(pickwell::FP_OFF(message)));
    pickwell::int86(0x21, &r, &r);
    EXPECT_EQ(text_at(1, 1, 5), "Near ");
}

TEST_F(DosFunctionsTest, AStringWithoutItsDollarStopsWhereMemoryEnds) {
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    void* pages =
        ::mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(pages, MAP_FAILED);
    auto* first = static_cast<char*>(pages);
    ASSERT_EQ(::munmap(first + page, page), 0);
    std::memset(first, ' ', page);
    char* tail = first + page - 5;
    std::memcpy(tail, "Tail!", 5);
    SREGS segs{};
    segs.ds = static_cast<std::uint16_t>(pickwell::FP_SEG(tail));
    REGS r = regs(0x0900, 0, 0, static_cast<std::uint16_t>(pickwell::FP_OFF(tail)));
    pickwell::intdosx(&r, &r, &segs);
    EXPECT_EQ(text_at(1, 1, 6), "Tail! ");
    ::munmap(first, page);
}

TEST_F(DosFunctionsTest, TheVersionAndTheDrive) {
    const REGS version = dos(0x3000);
    EXPECT_GE(version.h.al, 5);  // DOS 5.0 or later
    EXPECT_EQ(version.x.cflag, 0);
    EXPECT_EQ(dos(0x1900).h.al, 2);  // C:
    EXPECT_EQ(dos(0x0E02).h.al, 3);  // C: selected; A: to C:
    EXPECT_EQ(dos(0x1900).h.al, 2);
}

class UnknownDosFunctionTest : public DosFunctionsTest,
                               public ::testing::WithParamInterface<std::uint16_t> {};

TEST_P(UnknownDosFunctionTest, FailsWithCarrySetAndInvalidFunction) {
    REGS r = regs(GetParam(), 0x4000, 0x0001, 0);
    pickwell::intdos(&r, &r);
    EXPECT_EQ(r.x.cflag, 1);
    EXPECT_EQ(r.x.flags & 1, 1);
    EXPECT_EQ(r.x.ax, 1);
    // A function that works clears the carry the failed one left.
    r.x.ax = 0x3000;
    pickwell::intdos(&r, &r);
    EXPECT_EQ(r.x.cflag, 0);
}

INSTANTIATE_TEST_SUITE_P(Functions, UnknownDosFunctionTest,
                         ::testing::Values(0x3D00,    // open a file
                                           0x4000,    // write to a handle
                                           0x4800,    // allocate memory
                                           0x5700,    // file date and time
                                           0xFF00));  // no such function

TEST_F(DosFunctionsTest, InputWithAndWithoutEchoAndTheStatus) {
    feed_idle_queries();
    EXPECT_EQ(dos(0x0B00).h.al, 0x00);
    REGS none = dos(0x0600, 0xFF);
    EXPECT_NE(none.x.flags & pickwell::console::kZeroFlag, 0);
    host().push(keys::text("xyz")).push(keys::up());
    EXPECT_EQ(dos(0x0B00).h.al, 0xFF);
    EXPECT_EQ(dos(0x0100).h.al, 'x');  // echoed
    EXPECT_EQ(dos(0x0800).h.al, 'y');
    // Direct input as programs poll it: each empty answer is one input query.
    REGS direct{};
    for (int tries = 0; tries < 5 && (direct = dos(0x0600, 0xFF)).h.al == 0; ++tries)
        EXPECT_NE(direct.x.flags & pickwell::console::kZeroFlag, 0);
    EXPECT_EQ(direct.x.flags & pickwell::console::kZeroFlag, 0);
    EXPECT_EQ(direct.h.al, 'z');
    EXPECT_EQ(dos(0x0100).h.al, 0);  // Up: 0, then its scan code, neither echoed
    EXPECT_EQ(dos(0x0700).h.al, 0x48);
    EXPECT_EQ(text_at(1, 1, 3), "x  ");
}

TEST_F(DosFunctionsTest, TimeAndDateComeFromTheClock) {
    use_fresh_clock(13h + 5min + 9s + 870ms);
    const REGS time = dos(0x2C00);
    EXPECT_EQ(time.h.ch, 13);
    EXPECT_EQ(time.h.cl, 5);
    EXPECT_EQ(time.h.dh, 9);
    EXPECT_EQ(time.h.dl, 87);
    struct pickwell::time t {};
    pickwell::gettime(&t);
    EXPECT_EQ(t.ti_hour, 13);
    EXPECT_EQ(t.ti_min, 5);
    EXPECT_EQ(t.ti_sec, 9);
    EXPECT_EQ(t.ti_hund, 87);
    struct pickwell::date d {};
    pickwell::getdate(&d);
    EXPECT_EQ(d.da_year, 2026);
    EXPECT_EQ(d.da_mon, 12);
    EXPECT_EQ(d.da_day, 22);
    EXPECT_EQ(dos(0x2A00).h.al, 2);  // a Tuesday
}

TEST_F(DosFunctionsTest, TerminateEndsTheProgramWithItsCode) {
    EXPECT_EXIT(dos(0x4C07), ::testing::ExitedWithCode(7), "");
}

}  // namespace
}  // namespace dos_test
