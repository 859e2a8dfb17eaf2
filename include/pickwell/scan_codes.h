// Scan codes (set 1) of the keys that the system names.
#pragma once

#include <cstdint>

#pragma GCC visibility push(default)

namespace pickwell::console::scan {

inline constexpr std::uint8_t kEsc = 0x01;
inline constexpr std::uint8_t kBackspace = 0x0E;
inline constexpr std::uint8_t kTab = 0x0F;
inline constexpr std::uint8_t kEnter = 0x1C;
inline constexpr std::uint8_t kCtrl = 0x1D;
inline constexpr std::uint8_t kLeftShift = 0x2A;
inline constexpr std::uint8_t kRightShift = 0x36;
inline constexpr std::uint8_t kAlt = 0x38;
inline constexpr std::uint8_t kSpace = 0x39;
inline constexpr std::uint8_t kCapsLock = 0x3A;
inline constexpr std::uint8_t kF1 = 0x3B;  // F1 to F10 are 0x3B to 0x44
inline constexpr std::uint8_t kF10 = 0x44;
inline constexpr std::uint8_t kNumLock = 0x45;
inline constexpr std::uint8_t kScrollLock = 0x46;
inline constexpr std::uint8_t kHome = 0x47;
inline constexpr std::uint8_t kUp = 0x48;
inline constexpr std::uint8_t kPageUp = 0x49;
inline constexpr std::uint8_t kLeft = 0x4B;
inline constexpr std::uint8_t kRight = 0x4D;
inline constexpr std::uint8_t kEnd = 0x4F;
inline constexpr std::uint8_t kDown = 0x50;
inline constexpr std::uint8_t kPageDown = 0x51;
inline constexpr std::uint8_t kInsert = 0x52;
inline constexpr std::uint8_t kDelete = 0x53;
inline constexpr std::uint8_t kF11 = 0x57;
inline constexpr std::uint8_t kF12 = 0x58;

}  // namespace pickwell::console::scan

#pragma GCC visibility pop
