// Bytes and characters as keys, and the make and break events that every key becomes.
#include "hosts/terminal/input_decoder.h"

#include <array>
#include <utility>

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

namespace {

// The modifier that a key's scan code is, as a Modifiers with that one set.
std::optional<Modifiers> modifier_of(std::uint8_t scan) {
    if (scan == scan::kLeftShift || scan == scan::kRightShift) return Modifiers{true, false, false};
    if (scan == scan::kCtrl) return Modifiers{false, true, false};
    if (scan == scan::kAlt) return Modifiers{false, false, true};
    return std::nullopt;
}

bool& field(Modifiers& mods, const Modifiers& which) {
    return which.shift ? mods.shift : which.ctrl ? mods.ctrl : mods.alt;
}

constexpr std::array<std::pair<Modifiers, std::uint8_t>, 3> kModifierKeys{{
    {{true, false, false}, scan::kLeftShift},
    {{false, true, false}, scan::kCtrl},
    {{false, false, true}, scan::kAlt},
}};

}  // namespace

// A report of a modifier key itself: from its make to its break it is down for real, and what
// was inferred for it gives way.
void InputDecoder::note_modifier_key(const KeyStroke& stroke, Action action) {
    const std::optional<Modifiers> which = modifier_of(stroke.scan);
    if (!which) return;
    if (action != Action::tap) field(reported_held_, *which) = action != Action::release;
    field(inferred_, *which) = false;
}

// Puts down the modifiers `reported` with a key that no report holds down, and takes up those
// put down before that it lacks.
void InputDecoder::infer_modifiers(Modifiers reported, Out& out) {
    for (const auto& [which, scan] : kModifierKeys) {
        const bool wanted = field(reported, which) && !field(reported_held_, which);
        bool& inferred = field(inferred_, which);
        if (inferred == wanted) continue;
        inferred = wanted;
        out.emplace_back(KeyEvent{scan, !wanted, false, 0});
    }
    inferred_at_ = last_input_;
}

void InputDecoder::emit(KeyStroke stroke, Action action, Out& out) {
    if (stroke.scan == scan::kF10 && stroke.code == bios_code(scan::kF10, {}) && f10_is_alt())
        stroke = KeyStroke{scan::kAlt, false, 0, {}};  // F10 stands in for a tap of ALT
    if (modifier_of(stroke.scan))
        note_modifier_key(stroke, action);
    else if (action != Action::release)
        infer_modifiers(stroke.held, out);
    if (action != Action::release)
        out.emplace_back(KeyEvent{stroke.scan, false, stroke.extended, stroke.code, stroke.text});
    if (action == Action::tap || action == Action::release)
        out.emplace_back(KeyEvent{stroke.scan, true, stroke.extended, 0});
}

}  // namespace pickwell::console::terminal
