/// @file
/// What a host delivers to the emulated PC: key events as the keyboard controller reports them,
/// and mouse events as the mouse hardware reports them.
#pragma once

#include <cstdint>
#include <variant>

#pragma GCC visibility push(default)

namespace pickwell::console {

/// One key event: a make (press or auto-repeat) or a break (release) of the key with the given
/// scan code (set 1; `extended` for the keys that the keyboard prefixes with E0, such as the right
/// ALT). `code` is the word that a make puts into the BIOS type-ahead buffer (scan code in the high
/// byte, character in the low byte), 0 for keys that put nothing there (the shift keys). A make
/// that types a character code page 437 lacks has `code` 0 and the character in `text`: on a
/// screen that is not a DOS mode the event loop of the modern layer gets it
/// (pickwell::Key::text), on a DOS mode the key types nothing, as on the PC.
struct KeyEvent {
    std::uint8_t scan = 0;   ///< the scan code (set 1), see `<pickwell/scan_codes.h>`
    bool released = false;   ///< a break rather than a make
    bool extended = false;   ///< a key that the keyboard prefixes with E0
    std::uint16_t code = 0;  ///< the type-ahead buffer word of a make, or 0
    char32_t text = 0;       ///< the character of a make whose word cannot carry it, or 0
    /// Whether every field is equal.
    friend bool operator==(const KeyEvent& a, const KeyEvent& b) {
        return a.scan == b.scan && a.released == b.released && a.extended == b.extended &&
               a.code == b.code && a.text == b.text;
    }
    /// Whether any field differs.
    friend bool operator!=(const KeyEvent& a, const KeyEvent& b) { return !(a == b); }
};

/// Mouse driver units per text cell, across and down, in every text mode.
inline constexpr int kMouseUnitsPerCell = 8;

/// The pointer at (x, y) in driver units (8 per text cell, from 0 at the top-left cell) with the
/// buttons held after the event: bit 0 left, bit 1 right, bit 2 middle; and the wheel's turn.
struct MouseEvent {
    int x = 0;                 ///< driver units across, 8 per column
    int y = 0;                 ///< driver units down, 8 per row
    std::uint8_t buttons = 0;  ///< the buttons held: bit 0 left, bit 1 right, bit 2 middle
    std::int8_t wheel = 0;     ///< wheel steps: negative away from the user (up), positive down
    /// Whether every field is equal.
    friend bool operator==(const MouseEvent& a, const MouseEvent& b) {
        return a.x == b.x && a.y == b.y && a.buttons == b.buttons && a.wheel == b.wheel;
    }
    /// Whether any field differs.
    friend bool operator!=(const MouseEvent& a, const MouseEvent& b) { return !(a == b); }
};

/// One event from a host: a key event or a mouse event.
using InputEvent = std::variant<KeyEvent, MouseEvent>;

}  // namespace pickwell::console

#pragma GCC visibility pop
