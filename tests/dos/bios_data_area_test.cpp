// The BIOS data area at 0040:0000 as a program reads it through a pointer: the shift flags, the
// cursor, the video mode and the timer's tick count, brought up to date at every call into the
// PC; and the same tick count through INT 1Ah.
#include <gtest/gtest.h>

#include <cstdint>

#include <pickwell/conio.h>
#include <pickwell/dos.h>

#include "tests/dos/dos_fixture.h"

namespace dos_test {
namespace {

class BiosDataAreaTest : public DosTest {
  protected:
    void SetUp() override {
        DosTest::SetUp();
        bda_ = static_cast<unsigned char*>(pickwell::MK_FP(0x0040, 0x0000));
    }
    std::uint32_t ticks_in_memory() const {
        return std::uint32_t{bda_[0x6C]} | std::uint32_t{bda_[0x6D]} << 8 |
               std::uint32_t{bda_[0x6E]} << 16 | std::uint32_t{bda_[0x6F]} << 24;
    }
    const volatile unsigned char* bda_ = nullptr;
};

TEST_F(BiosDataAreaTest, TheTickCountCountsEighteenPointTwoTicksASecondSinceMidnight) {
    struct Case {
        std::chrono::microseconds since_midnight;
        std::uint32_t ticks;
    };
    for (const Case c : {Case{0s, 0}, Case{1s, 18}, Case{1h, 65543}, Case{12h, 786520},
                         Case{24h - 1us, 0x1800AF}}) {
        use_fresh_clock(c.since_midnight);
        pickwell::wherex();  // any call into the PC
        EXPECT_EQ(ticks_in_memory(), c.ticks) << c.since_midnight.count() << " us";
    }
}

TEST_F(BiosDataAreaTest, TheCountMovesOnlyAtACallIntoThePc) {
    pickwell::wherex();
    const std::uint32_t before = ticks_in_memory();
    clock().advance(1s);
    EXPECT_EQ(ticks_in_memory(), before);
    pickwell::wherey();
    EXPECT_EQ(ticks_in_memory(), before + 18);
}

TEST_F(BiosDataAreaTest, ShiftFlagsCursorAndModeReadAsOnAPc) {
    feed_idle_queries();
    host().push(pickwell::console::KeyEvent{console_test::scan::kLeftShift, false, false, 0});
    pickwell::kbhit();
    pickwell::gotoxy(12, 5);
    pickwell::wherex();
    EXPECT_EQ(bda_[0x17] & 0x02, 0x02);  // left Shift held
    EXPECT_EQ(bda_[0x50], 11);           // cursor column, 0-based
    EXPECT_EQ(bda_[0x51], 4);            // cursor row
    EXPECT_EQ(bda_[0x49], 3);            // 80x25 colour
    EXPECT_EQ(bda_[0x4A], 80);
    EXPECT_EQ(bda_[0x84], 24);
}

TEST_F(BiosDataAreaTest, TimerInterruptGivesTheCountAndMidnightOnce) {
    use_fresh_clock(24h - 1s);
    REGS out = console_test::interrupt(0x1A, console_test::regs(0x0000));
    EXPECT_EQ((std::uint32_t{out.x.cx} << 16) | out.x.dx, 0x1800B0u - 19);
    EXPECT_EQ(out.h.al, 0);
    clock().advance(2s);
    out = console_test::interrupt(0x1A, console_test::regs(0x0000));
    EXPECT_EQ((std::uint32_t{out.x.cx} << 16) | out.x.dx, 18u);
    EXPECT_EQ(out.h.al, 1);
    out = console_test::interrupt(0x1A, console_test::regs(0x0000));
    EXPECT_EQ(out.h.al, 0);
}

}  // namespace
}  // namespace dos_test
