// The US keyboard layout as the BIOS translates it: which word a key puts into the type-ahead
// buffer with each modifier, and which key types a given ASCII character.
#pragma once

#include <cstdint>
#include <optional>

#pragma GCC visibility push(default)

namespace pickwell::console {

struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    friend bool operator==(const Modifiers& a, const Modifiers& b) {
        return a.shift == b.shift && a.ctrl == b.ctrl && a.alt == b.alt;
    }
    friend bool operator!=(const Modifiers& a, const Modifiers& b) { return !(a == b); }
};

// The buffer word for the key `scan` pressed with `mods` (ALT before Ctrl before Shift, as the
// BIOS tests them); 0 when the combination puts nothing into the buffer.
std::uint16_t bios_code(std::uint8_t scan, Modifiers mods);

struct KeyPosition {
    std::uint8_t scan;
    bool shift;
};

// The key that types the printable ASCII character or control byte `c`, if one does.
std::optional<KeyPosition> key_for_ascii(std::uint8_t c);

}  // namespace pickwell::console

#pragma GCC visibility pop
