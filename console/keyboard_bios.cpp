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

void KeyboardBios::handle(const KeyEvent& e, bool takes_text) {
    update_modifier(e);
    update_lock(e);
    const bool text = e.code == 0 && e.text != 0 && takes_text;
    if (e.released || (e.code == 0 && !text) || !has_room()) return;
    const std::size_t place = (head_ + count_) % kCapacity;
    ring_[place] = e.code;
    texts_[place] = text ? e.text : 0;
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
    for (std::size_t k = 0; k < count_; ++k)
        if (const std::uint16_t word = ring_[(head_ + k) % kCapacity]; word != 0) return word;
    return std::nullopt;
}

std::optional<std::uint16_t> KeyboardBios::pop() {
    while (count_ > 0) {
        const std::uint16_t word = ring_[head_];
        head_ = (head_ + 1) % kCapacity;
        --count_;
        if (word != 0) return word;
    }
    return std::nullopt;
}

std::optional<char32_t> KeyboardBios::pop_text() {
    if (count_ == 0 || ring_[head_] != 0) return std::nullopt;
    const char32_t text = texts_[head_];
    head_ = (head_ + 1) % kCapacity;
    --count_;
    return text;
}

}  // namespace pickwell::console
