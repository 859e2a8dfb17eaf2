// Bytes and characters as keys, and the make and break events that every key becomes.
#include "hosts/terminal/input_decoder.h"

#include <pickwell/keyboard_layout.h>
#include <pickwell/scan_codes.h>

#include "hosts/terminal/key_encodings.h"
#include "hosts/terminal/key_stroke.h"

namespace pickwell::console::terminal {

void InputDecoder::decode_character(char32_t c, bool alt, Out& out) {
    if (const std::optional<KeyStroke> stroke = character_stroke(c, Modifiers{false, false, alt}))
        emit(*stroke, Action::tap, out);
}

// A byte below 0x80 typed on its own or after ESC (`alt`).
void InputDecoder::decode_byte(std::uint8_t b, bool alt, Out& out) {
    if (const std::optional<ControlRequest> request = control_request_for(b)) {
        out.emplace_back(*request);
        return;
    }
    const Modifiers mods{false, false, alt};
    switch (b) {
        case 0x08:
        case 0x7F:
            return emit(named_stroke(NamedKey{scan::kBackspace}, mods), Action::tap, out);
        case 0x09:
            return emit(named_stroke(NamedKey{scan::kTab}, mods), Action::tap, out);
        case 0x0D:
            return emit(named_stroke(NamedKey{scan::kEnter}, mods), Action::tap, out);
        case 0x1B:
            return emit(named_stroke(NamedKey{scan::kEsc}, mods), Action::tap, out);
        default:
            break;
    }
    if (const std::optional<char> c = ctrl_character(b)) {
        const std::optional<KeyPosition> key = key_for_ascii(static_cast<std::uint8_t>(*c));
        emit(named_stroke(NamedKey{key->scan}, Modifiers{false, true, alt}), Action::tap, out);
        return;
    }
    decode_character(b, alt, out);
}

// A keyboard-protocol press (event type 1 or none) is a make alone once the terminal is known to
// report releases; before that it is a whole keystroke.
InputDecoder::Action InputDecoder::press_action(int event_type) {
    if (event_type == 2 || event_type == 3) releases_reported_ = true;
    if (event_type == 2) return Action::repeat;
    if (event_type == 3) return Action::release;
    return releases_reported_ ? Action::press : Action::tap;
}

bool InputDecoder::f10_is_alt() const {
    switch (options_.f10) {
        case F10Policy::key:
            return false;
        case F10Policy::alt_where_unseen:
            return !options_.alt_alone_reported;
        case F10Policy::alt_always:
            return true;
    }
    return false;
}

void InputDecoder::emit(KeyStroke stroke, Action action, Out& out) {
    if (stroke.scan == scan::kF10 && stroke.code == bios_code(scan::kF10, {}) && f10_is_alt())
        stroke = KeyStroke{scan::kAlt};  // F10 stands in for a tap of ALT
    const bool is_alt = stroke.scan == scan::kAlt;
    if (is_alt && action != Action::tap)
        (stroke.extended ? right_alt_held_ : left_alt_held_) = action != Action::release;
    const bool wrap = stroke.alt && !is_alt && !alt_held() && action != Action::release;
    const KeyEvent alt_make{scan::kAlt, false, false, 0};
    if (wrap) out.emplace_back(alt_make);
    if (action != Action::release)
        out.emplace_back(KeyEvent{stroke.scan, false, stroke.extended, stroke.code});
    if (action == Action::tap || action == Action::release)
        out.emplace_back(KeyEvent{stroke.scan, true, stroke.extended, 0});
    if (wrap) out.emplace_back(KeyEvent{scan::kAlt, true, false, 0});
}

}  // namespace pickwell::console::terminal
