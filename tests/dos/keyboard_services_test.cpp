// INT 16h and bioskey: waiting for a key word, looking at the next one without taking it, the
// shift flags, and the standard functions' view of the grey keys.
#include <gtest/gtest.h>

#include <pickwell/bios.h>

#include "console/bios_services.h"
#include "tests/dos/dos_fixture.h"

namespace dos_test {
namespace {

using console_test::interrupt;
using console_test::KeyEvent;
using console_test::regs;
namespace keys = console_test::keys;
namespace scan = console_test::scan;
using pickwell::console::kZeroFlag;

class KeyboardServicesTest : public DosTest {};

const std::vector<console_test::InputEvent> kGreyUp{KeyEvent{scan::kUp, false, true, 0x48E0},
                                                    KeyEvent{scan::kUp, true, true, 0}};

TEST_F(KeyboardServicesTest, ReadWaitsForTheWordAndTheStandardFormDropsE0) {
    host().push(keys::text("a")).push(kGreyUp).push(kGreyUp);
    EXPECT_EQ(interrupt(0x16, regs(0x0000)).x.ax, 0x1E61);
    EXPECT_EQ(interrupt(0x16, regs(0x0000)).x.ax, 0x4800);
    EXPECT_EQ(interrupt(0x16, regs(0x1000)).x.ax, 0x48E0);
}

TEST_F(KeyboardServicesTest, StatusLooksAtTheNextKeyWithoutTakingIt) {
    feed_idle_queries();
    REGS none = interrupt(0x16, regs(0x0100));
    EXPECT_NE(none.x.flags & kZeroFlag, 0);
    host().push(keys::text("z"));
    REGS waiting = interrupt(0x16, regs(0x0100));
    EXPECT_EQ(waiting.x.flags & kZeroFlag, 0);
    EXPECT_EQ(waiting.x.ax, 0x2C7A);
    EXPECT_EQ(pickwell::bioskey(1), 0x2C7A);
    EXPECT_EQ(pickwell::bioskey(0), 0x2C7A);
    EXPECT_EQ(pickwell::bioskey(1), 0);
}

TEST_F(KeyboardServicesTest, ShiftFlagsAndTheEnhancedKeyboardsHeldKeys) {
    feed_idle_queries();
    host().push(KeyEvent{scan::kAlt, false, true, 0});  // right ALT
    host().push(KeyEvent{scan::kCtrl, false, false, 0});
    pickwell::bioskey(2);
    const int flags = pickwell::bioskey(2);
    EXPECT_EQ(flags & 0x0C, 0x0C);  // Ctrl and ALT
    const int extended = pickwell::bioskey(0x12);
    EXPECT_EQ(extended & 0xFF, flags);
    EXPECT_EQ(extended >> 8 & 0x0F, 0x09);  // left Ctrl, right ALT
}

}  // namespace
}  // namespace dos_test
