#include <pickwell/keyboard_state.h>

#include <pickwell/interrupts.h>

namespace pickwell {

namespace {

constexpr int kKeyboardBios = 0x16;
constexpr int kReadShiftFlags = 0x02;
constexpr int kAltFlag = 0x08;

}  // namespace

bool alt_key_held() {
    REGS regs{};
    regs.h.ah = kReadShiftFlags;
    int86(kKeyboardBios, &regs, &regs);
    return (regs.h.al & kAltFlag) != 0;
}

}  // namespace pickwell
