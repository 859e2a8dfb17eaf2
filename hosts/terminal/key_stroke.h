// A key as the decoder emits it: its scan code with the BIOS word that it types.
#pragma once

#include <cstdint>
#include <optional>

#include <pickwell/keyboard_layout.h>

#include "hosts/terminal/key_encodings.h"

namespace pickwell::console::terminal {

struct KeyStroke {
    std::uint8_t scan = 0;
    bool extended = false;
    std::uint16_t code = 0;
    // The modifiers the terminal reported with the key (its parameters, an ESC before it, a
    // control byte); not those that the character alone implies, as Shift for a capital letter.
    Modifiers held;
    // A character beyond code page 437 that the key types, with `code` 0 (KeyEvent::text).
    char32_t text = 0;
};

inline Modifiers with_alt(Modifiers mods, bool alt) {
    mods.alt = mods.alt || alt;
    return mods;
}

// The printable character `c` as a key: its key of the US layout when it has one, otherwise a key
// with scan code 0 that types the character's code page 437 byte, or the character itself as
// its text when code page 437 lacks it (or has it at a control code). Nothing for a control
// character or a value that is no Unicode scalar.
std::optional<KeyStroke> character_stroke(char32_t c, Modifiers mods);

// A named key with `mods`, and Shift where its encoding implies it.
KeyStroke named_stroke(NamedKey key, Modifiers mods);

}  // namespace pickwell::console::terminal
