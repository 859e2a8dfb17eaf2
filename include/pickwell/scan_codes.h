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

// The letter keys, named by the letter they type.
inline constexpr std::uint8_t kA = 0x1E;
inline constexpr std::uint8_t kB = 0x30;
inline constexpr std::uint8_t kC = 0x2E;
inline constexpr std::uint8_t kD = 0x20;
inline constexpr std::uint8_t kE = 0x12;
inline constexpr std::uint8_t kF = 0x21;
inline constexpr std::uint8_t kG = 0x22;
inline constexpr std::uint8_t kH = 0x23;
inline constexpr std::uint8_t kI = 0x17;
inline constexpr std::uint8_t kJ = 0x24;
inline constexpr std::uint8_t kK = 0x25;
inline constexpr std::uint8_t kL = 0x26;
inline constexpr std::uint8_t kM = 0x32;
inline constexpr std::uint8_t kN = 0x31;
inline constexpr std::uint8_t kO = 0x18;
inline constexpr std::uint8_t kP = 0x19;
inline constexpr std::uint8_t kQ = 0x10;
inline constexpr std::uint8_t kR = 0x13;
inline constexpr std::uint8_t kS = 0x1F;
inline constexpr std::uint8_t kT = 0x14;
inline constexpr std::uint8_t kU = 0x16;
inline constexpr std::uint8_t kV = 0x2F;
inline constexpr std::uint8_t kW = 0x11;
inline constexpr std::uint8_t kX = 0x2D;
inline constexpr std::uint8_t kY = 0x15;
inline constexpr std::uint8_t kZ = 0x2C;

// The digit keys of the top row: 1 to 9 are 0x02 to 0x0A, 0 is 0x0B.
inline constexpr std::uint8_t k1 = 0x02;
inline constexpr std::uint8_t k2 = 0x03;
inline constexpr std::uint8_t k3 = 0x04;
inline constexpr std::uint8_t k4 = 0x05;
inline constexpr std::uint8_t k5 = 0x06;
inline constexpr std::uint8_t k6 = 0x07;
inline constexpr std::uint8_t k7 = 0x08;
inline constexpr std::uint8_t k8 = 0x09;
inline constexpr std::uint8_t k9 = 0x0A;
inline constexpr std::uint8_t k0 = 0x0B;

}  // namespace pickwell::console::scan

#pragma GCC visibility pop
