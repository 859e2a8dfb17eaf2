/// @file
/// Scan codes (set 1) of the keys that the system names, for scripts of the headless host
/// (pickwell::console::keys::stroke) and for a program's own keyboard hook.
#pragma once

#include <cstdint>

#pragma GCC visibility push(default)

namespace pickwell::console::scan {

inline constexpr std::uint8_t kEsc = 0x01;        ///< Esc
inline constexpr std::uint8_t kBackspace = 0x0E;  ///< Backspace
inline constexpr std::uint8_t kTab = 0x0F;        ///< Tab
inline constexpr std::uint8_t kEnter = 0x1C;      ///< Enter (the main keyboard's)
inline constexpr std::uint8_t kCtrl = 0x1D;  ///< Ctrl (the left one; the right one is extended)
inline constexpr std::uint8_t kLeftShift = 0x2A;   ///< the left Shift
inline constexpr std::uint8_t kRightShift = 0x36;  ///< the right Shift
inline constexpr std::uint8_t kAlt = 0x38;       ///< ALT (the left one; the right one is extended)
inline constexpr std::uint8_t kSpace = 0x39;     ///< the space bar
inline constexpr std::uint8_t kCapsLock = 0x3A;  ///< Caps Lock
/// F1; F1 to F10 are 0x3B to 0x44.
inline constexpr std::uint8_t kF1 = 0x3B;
inline constexpr std::uint8_t kF10 = 0x44;         ///< F10
inline constexpr std::uint8_t kNumLock = 0x45;     ///< Num Lock
inline constexpr std::uint8_t kScrollLock = 0x46;  ///< Scroll Lock
inline constexpr std::uint8_t kHome = 0x47;        ///< Home
inline constexpr std::uint8_t kUp = 0x48;          ///< Up
inline constexpr std::uint8_t kPageUp = 0x49;      ///< Page Up
inline constexpr std::uint8_t kLeft = 0x4B;        ///< Left
inline constexpr std::uint8_t kRight = 0x4D;       ///< Right
inline constexpr std::uint8_t kEnd = 0x4F;         ///< End
inline constexpr std::uint8_t kDown = 0x50;        ///< Down
inline constexpr std::uint8_t kPageDown = 0x51;    ///< Page Down
inline constexpr std::uint8_t kInsert = 0x52;      ///< Insert
inline constexpr std::uint8_t kDelete = 0x53;      ///< Delete
inline constexpr std::uint8_t kF11 = 0x57;         ///< F11
inline constexpr std::uint8_t kF12 = 0x58;         ///< F12

// The letter keys, each named by the letter it types: keys::stroke(scan::kS, false, true) is
// Ctrl+S.
inline constexpr std::uint8_t kA = 0x1E;  ///< A
inline constexpr std::uint8_t kB = 0x30;  ///< B
inline constexpr std::uint8_t kC = 0x2E;  ///< C
inline constexpr std::uint8_t kD = 0x20;  ///< D
inline constexpr std::uint8_t kE = 0x12;  ///< E
inline constexpr std::uint8_t kF = 0x21;  ///< F
inline constexpr std::uint8_t kG = 0x22;  ///< G
inline constexpr std::uint8_t kH = 0x23;  ///< H
inline constexpr std::uint8_t kI = 0x17;  ///< I
inline constexpr std::uint8_t kJ = 0x24;  ///< J
inline constexpr std::uint8_t kK = 0x25;  ///< K
inline constexpr std::uint8_t kL = 0x26;  ///< L
inline constexpr std::uint8_t kM = 0x32;  ///< M
inline constexpr std::uint8_t kN = 0x31;  ///< N
inline constexpr std::uint8_t kO = 0x18;  ///< O
inline constexpr std::uint8_t kP = 0x19;  ///< P
inline constexpr std::uint8_t kQ = 0x10;  ///< Q
inline constexpr std::uint8_t kR = 0x13;  ///< R
inline constexpr std::uint8_t kS = 0x1F;  ///< S
inline constexpr std::uint8_t kT = 0x14;  ///< T
inline constexpr std::uint8_t kU = 0x16;  ///< U
inline constexpr std::uint8_t kV = 0x2F;  ///< V
inline constexpr std::uint8_t kW = 0x11;  ///< W
inline constexpr std::uint8_t kX = 0x2D;  ///< X
inline constexpr std::uint8_t kY = 0x15;  ///< Y
inline constexpr std::uint8_t kZ = 0x2C;  ///< Z

// The digit keys of the top row.
inline constexpr std::uint8_t k1 = 0x02;  ///< 1
inline constexpr std::uint8_t k2 = 0x03;  ///< 2
inline constexpr std::uint8_t k3 = 0x04;  ///< 3
inline constexpr std::uint8_t k4 = 0x05;  ///< 4
inline constexpr std::uint8_t k5 = 0x06;  ///< 5
inline constexpr std::uint8_t k6 = 0x07;  ///< 6
inline constexpr std::uint8_t k7 = 0x08;  ///< 7
inline constexpr std::uint8_t k8 = 0x09;  ///< 8
inline constexpr std::uint8_t k9 = 0x0A;  ///< 9
inline constexpr std::uint8_t k0 = 0x0B;  ///< 0

}  // namespace pickwell::console::scan

#pragma GCC visibility pop
