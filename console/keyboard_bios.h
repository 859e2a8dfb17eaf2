// The keyboard BIOS: the handler behind vector 9 that keeps the shift flags and the type-ahead
// buffer, and the reads of that buffer. Beside each word of the buffer a character beyond code
// page 437 may wait instead (KeyEvent::text), for the modern layer's reader; the BIOS's own
// reads pass over them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <pickwell/input_events.h>

namespace pickwell::console {

// Bits of the shift flags (INT 16h function 02h).
inline constexpr std::uint8_t kRightShiftFlag = 0x01;
inline constexpr std::uint8_t kLeftShiftFlag = 0x02;
inline constexpr std::uint8_t kCtrlFlag = 0x04;
inline constexpr std::uint8_t kAltFlag = 0x08;
inline constexpr std::uint8_t kScrollLockFlag = 0x10;
inline constexpr std::uint8_t kNumLockFlag = 0x20;
inline constexpr std::uint8_t kCapsLockFlag = 0x40;

class KeyboardBios {
  public:
    // The BIOS buffer is a ring of 16 words of which 15 can hold keys.
    static constexpr std::size_t kCapacity = 15;

    // Handles one key event as the BIOS's vector-9 handler does. A make that types a character
    // beyond code page 437 takes a place in the buffer only when `takes_text`.
    void handle(const KeyEvent& event, bool takes_text = false);

    std::uint8_t shift_flags() const;
    // The second shift byte of the BIOS data area: left Ctrl (bit 0) and left ALT (bit 1) held,
    // and the lock keys held down (bits 4 to 6, as their toggles in shift_flags).
    std::uint8_t held_keys() const;
    // The high byte of INT 16h 12h: left Ctrl, left ALT, right Ctrl, right ALT held (bits 0 to 3),
    // the lock keys held down (bits 4 to 6).
    std::uint8_t extended_shift_flags() const;
    // The word that pop() would give, leaving it in the buffer.
    std::optional<std::uint16_t> peek() const;
    bool has_room() const { return count_ < kCapacity; }
    // Whether nothing waits, neither a word nor a character.
    bool empty() const { return count_ == 0; }
    // The next word; the characters waiting before it are dropped.
    std::optional<std::uint16_t> pop();
    // The character waiting first, taken, when the buffer starts with one rather than a word.
    std::optional<char32_t> pop_text();

  private:
    void update_modifier(const KeyEvent& event);
    void update_lock(const KeyEvent& event);

    std::array<std::uint16_t, kCapacity> ring_{};
    std::array<char32_t, kCapacity> texts_{};  // a place's character when its word is 0
    std::size_t head_ = 0;
    std::size_t count_ = 0;
    bool left_shift_ = false, right_shift_ = false;
    bool left_ctrl_ = false, right_ctrl_ = false;
    bool left_alt_ = false, right_alt_ = false;
    std::uint8_t toggles_ = 0;
    // Lock keys held down (their toggle bits): an auto-repeat of one does not toggle again.
    std::uint8_t held_locks_ = 0;
};

}  // namespace pickwell::console
