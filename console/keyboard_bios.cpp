#include "console/keyboard_bios.h"

#include <pickwell/scan_codes.h>

namespace pickwell::console {

void KeyboardBios::update_modifier(const KeyEvent& e) {
    const bool down = !e.released;
    switch (e.scan) {
        case scan::kLeftShift:
            left_shift_ = down;
            break;
        case scan::kRightShift:
            right_shift_ = down;
            break;
        case scan::kCtrl:
            (e.extended ? right_ctrl_ : left_ctrl_) = down;
            break;
        case scan::kAlt:
            (e.extended ? right_alt_ : left_alt_) = down;
            break;
        default:
            break;
    }
}

void KeyboardBios::update_lock(const KeyEvent& e) {
    std::uint8_t flag = 0;
    switch (e.scan) {
        case scan::kCapsLock:
            flag = kCapsLockFlag;
            break;
        case scan::kNumLock:
            flag = kNumLockFlag;
            break;
        case scan::kScrollLock:
            flag = kScrollLockFlag;
            break;
        default:
            return;
    }
    if (e.released) {
        held_locks_ &= static_cast<std::uint8_t>(~flag);
    } else if ((held_locks_ & flag) == 0) {
        held_locks_ |= flag;
        toggles_ ^= flag;
    }
}

void KeyboardBios::handle(const KeyEvent& e) {
    update_modifier(e);
    update_lock(e);
    if (e.released || e.code == 0 || !has_room()) return;
    ring_[(head_ + count_) % kCapacity] = e.code;
    ++count_;
}

std::uint8_t KeyboardBios::shift_flags() const {
    std::uint8_t flags = toggles_;
    if (right_shift_) flags |= kRightShiftFlag;
    if (left_shift_) flags |= kLeftShiftFlag;
    if (left_ctrl_ || right_ctrl_) flags |= kCtrlFlag;
    if (left_alt_ || right_alt_) flags |= kAltFlag;
    return flags;
}

std::uint8_t KeyboardBios::held_keys() const {
    return static_cast<std::uint8_t>(held_locks_ | (left_ctrl_ ? 0x01 : 0) |
                                     (left_alt_ ? 0x02 : 0));
}

std::uint8_t KeyboardBios::extended_shift_flags() const {
    return static_cast<std::uint8_t>(held_locks_ | (left_ctrl_ ? 0x01 : 0) |
                                     (left_alt_ ? 0x02 : 0) | (right_ctrl_ ? 0x04 : 0) |
                                     (right_alt_ ? 0x08 : 0));
}

std::optional<std::uint16_t> KeyboardBios::peek() const {
    if (count_ == 0) return std::nullopt;
    return ring_[head_];
}

std::optional<std::uint16_t> KeyboardBios::pop() {
    if (count_ == 0) return std::nullopt;
    const std::uint16_t code = ring_[head_];
    head_ = (head_ + 1) % kCapacity;
    --count_;
    return code;
}

}  // namespace pickwell::console
