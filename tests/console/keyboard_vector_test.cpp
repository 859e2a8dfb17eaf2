// The keyboard BIOS behind vector 9: shift flags read through INT 16h function 02h, and hooks
// installed in front of it with setvect.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <pickwell/conio.h>

#include "console/keyboard_bios.h"
#include "tests/console/console_fixture.h"

namespace console_test {
namespace {

std::uint8_t shift_flags() {
    return interrupt(0x16, regs(0x0200)).h.al;
}

KeyEvent make(std::uint8_t code, bool extended = false) {
    return {code, false, extended, 0};
}
KeyEvent release(std::uint8_t code, bool extended = false) {
    return {code, true, extended, 0};
}

struct FlagsCase {
    const char* name;
    std::vector<InputEvent> events;
    std::uint8_t flags;
};

class ShiftFlagsTest : public ConsoleTest, public ::testing::WithParamInterface<FlagsCase> {};

TEST_P(ShiftFlagsTest, FollowTheModifierAndLockKeys) {
    const FlagsCase& c = GetParam();
    for (const InputEvent& event : c.events)
        pickwell::console::machine().deliver(event);
    EXPECT_EQ(shift_flags(), c.flags);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShiftFlagsTest,
    ::testing::Values(
        FlagsCase{"none", {}, 0}, FlagsCase{"right_shift", {make(scan::kRightShift)}, 0x01},
        FlagsCase{"left_shift", {make(scan::kLeftShift)}, 0x02},
        FlagsCase{"ctrl", {make(scan::kCtrl)}, 0x04},
        FlagsCase{"right_ctrl", {make(scan::kCtrl, true)}, 0x04},
        FlagsCase{"alt", {make(scan::kAlt)}, 0x08},
        FlagsCase{"right_alt", {make(scan::kAlt, true)}, 0x08},
        FlagsCase{"alt_released", {make(scan::kAlt), release(scan::kAlt)}, 0},
        FlagsCase{"one_alt_released_other_held",
                  {make(scan::kAlt), make(scan::kAlt, true), release(scan::kAlt)},
                  0x08},
        FlagsCase{
            "ctrl_alt_shift", {make(scan::kCtrl), make(scan::kAlt), make(scan::kLeftShift)}, 0x0E},
        FlagsCase{"caps_lock_tap", {make(scan::kCapsLock), release(scan::kCapsLock)}, 0x40},
        FlagsCase{"caps_lock_twice",
                  {make(scan::kCapsLock), release(scan::kCapsLock), make(scan::kCapsLock),
                   release(scan::kCapsLock)},
                  0},
        FlagsCase{"caps_lock_held_repeating",
                  {make(scan::kCapsLock), make(scan::kCapsLock), release(scan::kCapsLock)},
                  0x40},
        FlagsCase{"num_lock_tap", {make(scan::kNumLock), release(scan::kNumLock)}, 0x20},
        FlagsCase{"scroll_lock_tap", {make(scan::kScrollLock), release(scan::kScrollLock)}, 0x10}),
    [](const auto& info) { return std::string(info.param.name); });

// What the recording hook saw: the shift flags at each event, before the BIOS handled it.
struct HookLog {
    interrupt_handler previous = nullptr;
    bool chain = true;
    std::vector<std::uint8_t> flags;
    std::vector<std::uint8_t> scans;
};
HookLog hook_log;

void recording_hook() {
    hook_log.flags.push_back(shift_flags());
    hook_log.scans.push_back(pickwell::console::machine().latched_key().scan);
    if (hook_log.chain) hook_log.previous();
}

class KeyboardHookTest : public ConsoleTest {
  protected:
    void install_hook(bool chain) {
        hook_log = HookLog{getvect(9), chain, {}, {}};
        setvect(9, recording_hook);
    }
    // One query per scripted event: each takes exactly one event from the script.
    void run_script(std::size_t events) {
        for (std::size_t i = 0; i < events; ++i)
            shift_flags();
    }
};

TEST_F(KeyboardHookTest, GetvectGivesTheInstalledHandler) {
    const interrupt_handler bios = getvect(9);
    ASSERT_NE(bios, nullptr);
    setvect(9, recording_hook);
    EXPECT_EQ(getvect(9), recording_hook);
    setvect(9, bios);
    EXPECT_EQ(getvect(9), bios);
}

TEST_F(KeyboardHookTest, SeesTheShiftStateAsItWasBeforeEachEvent) {
    install_hook(true);
    const auto events = keys::alt_tap(1);  // ALT make, its auto-repeat, its break
    host().push(events);
    run_script(events.size());
    EXPECT_EQ(hook_log.flags, (std::vector<std::uint8_t>{0x00, 0x08, 0x08}));
    EXPECT_EQ(hook_log.scans, (std::vector<std::uint8_t>{scan::kAlt, scan::kAlt, scan::kAlt}));
    EXPECT_EQ(shift_flags(), 0x00);
}

TEST_F(KeyboardHookTest, RunsOnceForEveryMakeAndBreak) {
    install_hook(true);
    const auto events = keys::alt_with('x');
    host().push(events);
    run_script(events.size());
    EXPECT_EQ(hook_log.flags, (std::vector<std::uint8_t>{0x00, 0x08, 0x08, 0x08}));
    EXPECT_EQ(hook_log.scans, (std::vector<std::uint8_t>{scan::kAlt, 0x2D, 0x2D, scan::kAlt}));
    EXPECT_EQ(getch(), 0);
    EXPECT_EQ(getch(), 0x2D);
}

TEST_F(KeyboardHookTest, KeysReachTheBiosOnlyWhenTheHookChains) {
    for (const bool chain : {true, false}) {
        reinstall(true);
        feed_idle_queries();
        install_hook(chain);
        host().push(keys::text("a"));
        host().push(make(scan::kAlt));
        run_script(3);
        EXPECT_EQ(shift_flags() == 0x08, chain) << "chain " << chain;
        EXPECT_EQ(kbhit() == 1, chain) << "chain " << chain;
    }
}

TEST_F(KeyboardHookTest, AHookMayPushBackAByteThatWakesTheReader) {
    static const auto pushing_hook = [] {
        ungetch(-1);
        hook_log.previous();
    };
    hook_log = HookLog{getvect(9), true, {}, {}};
    setvect(9, pushing_hook);
    host().push(keys::alt_tap());
    EXPECT_EQ(getch(), 255);
    EXPECT_FALSE(host().script_empty()) << "the first event was enough";
}

TEST_F(KeyboardHookTest, RestoringThePreviousHandlerRemovesTheHook) {
    install_hook(true);
    setvect(9, hook_log.previous);
    host().push(keys::text("a"));
    EXPECT_EQ(getch(), 'a');
    EXPECT_TRUE(hook_log.flags.empty());
}

}  // namespace
}  // namespace console_test
