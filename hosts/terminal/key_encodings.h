// The keys that terminals name by their encodings: the numbers, final letters and bytes of the
// sequences that xterm, the Linux console, rxvt, PuTTY and the kitty keyboard protocol send.
#pragma once

#include <cstdint>
#include <optional>
#include <variant>

#include <pickwell/keyboard_layout.h>

#include "hosts/terminal/input_decoder.h"

namespace pickwell::console::terminal {

struct NamedKey {
    std::uint8_t scan;
    bool extended = false;
    bool shift = false;  // the encoding itself implies Shift
};

// Modifiers as the xterm and kitty encodings number them: 1 + (shift 1, alt 2, ctrl 4, ...).
// The higher bits (super, meta, lock states) change no BIOS word.
Modifiers modifiers_from(int encoded);

// CSI n ~ of the VT220 family (xterm, the Linux console, rxvt, PuTTY). F13-F20 (25~-34~) are
// what these terminals send for Shift with F3-F10.
std::optional<NamedKey> tilde_key(int n);

// The final byte of CSI 1;m X and SS3 X forms.
std::optional<NamedKey> letter_key(char final_byte);

// rxvt's modified cursor keys: CSI a-d with Shift, SS3 a-d with Ctrl.
std::optional<std::uint8_t> rxvt_arrow(char final_byte);

// The characters of the keypad in application mode (SS3 j-y, SS3 X).
std::optional<char> keypad_character(char final_byte);

// Keys of the kitty keyboard protocol, by their number: functional keys from 57344 up, the
// others by the code point that they type unshifted.
using KittyKey = std::variant<NamedKey, char32_t>;
std::optional<KittyKey> kitty_key(int number);

// Control bytes as the keys that send them: Ctrl with a letter or one of @ \ ] ^ _.
std::optional<char> ctrl_character(std::uint8_t b);

// The request that a control byte makes (0x03 interrupts, 0x1A suspends), if it is one.
std::optional<ControlRequest> control_request_for(std::uint8_t b);

// The request of Ctrl with the key `scan` (C interrupts, Z suspends), if it is one.
std::optional<ControlRequest> control_request_for(std::uint8_t scan, Modifiers mods);

}  // namespace pickwell::console::terminal
