// What a host delivers to the emulated PC: key events as the keyboard controller reports them,
// and mouse events as the mouse hardware reports them.
#pragma once

#include <cstdint>
#include <variant>

#pragma GCC visibility push(default)

namespace pickwell::console {

// One key event: a make (press or auto-repeat) or a break (release) of the key with the given
// scan code (set 1; `extended` for the keys that the keyboard prefixes with E0, such as the right
// ALT). `code` is the word that a make puts into the BIOS type-ahead buffer (scan code in the high
// byte, character in the low byte), 0 for keys that put nothing there (the shift keys).
struct KeyEvent {
    std::uint8_t scan = 0;
    bool released = false;
    bool extended = false;
    std::uint16_t code = 0;
    friend bool operator==(const KeyEvent& a, const KeyEvent& b) {
        return a.scan == b.scan && a.released == b.released && a.extended == b.extended &&
               a.code == b.code;
    }
    friend bool operator!=(const KeyEvent& a, const KeyEvent& b) { return !(a == b); }
};

// The pointer at (x, y) in driver units (8 per text cell, from 0 at the top-left cell) with the
// buttons held after the event: bit 0 left, bit 1 right, bit 2 middle.
struct MouseEvent {
    int x = 0;
    int y = 0;
    std::uint8_t buttons = 0;
    friend bool operator==(const MouseEvent& a, const MouseEvent& b) {
        return a.x == b.x && a.y == b.y && a.buttons == b.buttons;
    }
    friend bool operator!=(const MouseEvent& a, const MouseEvent& b) { return !(a == b); }
};

using InputEvent = std::variant<KeyEvent, MouseEvent>;

}  // namespace pickwell::console

#pragma GCC visibility pop
