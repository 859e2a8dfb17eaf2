// What complete control sequences report: keys of the xterm, rxvt and kitty encodings and of
// win32-input-mode, mouse reports and the terminal's replies.
#include "hosts/terminal/input_decoder.h"

#include <algorithm>
#include <array>
#include <string>

#include <pickwell/keyboard_layout.h>
#include <pickwell/video_memory.h>

#include "hosts/terminal/csi_params.h"
#include "hosts/terminal/key_encodings.h"
#include "hosts/terminal/key_stroke.h"
#include "text/cp437.h"

namespace pickwell::console::terminal {
namespace {

constexpr int kMaxRepeat = 32;  // most makes taken from one win32 repeat count

}  // namespace

// DECRQSS answers "1 $ r" and the setting; only the cursor style (SP q) is asked for.
void InputDecoder::decode_status_string(std::string_view body, Out& out) {
    constexpr std::string_view kValid = "1$r";
    constexpr std::string_view kCursorStyle = " q";
    if (!body.starts_with(kValid) || !body.ends_with(kCursorStyle)) return;
    const std::string_view setting =
        body.substr(kValid.size(), body.size() - kValid.size() - kCursorStyle.size());
    if (setting.empty() || setting.size() > 2 ||
        !std::all_of(setting.begin(), setting.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return;
    out.emplace_back(
        TerminalReply{TerminalReply::Kind::cursor_style, std::stoi(std::string(setting))});
}

void InputDecoder::decode_csi_body(char prefix, std::string_view text,
                                   std::string_view intermediates, char final_byte, bool alt,
                                   Out& out) {
    const std::optional<CsiParams> parsed = CsiParams::parse(text);
    if (!parsed) return;
    const CsiParams& p = *parsed;
    if (prefix == '<' && intermediates.empty() && (final_byte == 'M' || final_byte == 'm')) {
        if (p.count() >= 3)
            decode_mouse(p.get(0, 0), p.get(1, 1), p.get(2, 1), final_byte == 'm', out);
        return;
    }
    if (prefix == '?') {
        using Kind = TerminalReply::Kind;
        if (intermediates.empty() && final_byte == 'u') {
            const int flags = p.get(0, 0);
            releases_reported_ = (flags & 2) != 0;  // flag 2: press, repeat and release
            out.emplace_back(TerminalReply{Kind::kitty_keyboard_flags, flags});
        } else if (intermediates.empty() && final_byte == 'c')
            out.emplace_back(TerminalReply{Kind::device_attributes, p.get(0, 0)});
        else if (intermediates == "$" && final_byte == 'y')
            out.emplace_back(TerminalReply{Kind::mode_report, p.get(0, 0), p.get(1, 0)});
        else if (intermediates.empty() && final_byte == 'R')
            out.emplace_back(TerminalReply{Kind::cursor_position, p.get(0, 1), p.get(1, 1)});
        return;
    }
    if (prefix || !intermediates.empty()) return;
    const int event_type = p.get(1, 1, 1);
    const Modifiers mods = with_alt(modifiers_from(p.get(1, 1)), alt);
    switch (final_byte) {
        case 'u':
            return decode_kitty_key(text, alt, out);
        case '_':
            return decode_win32_key(text, out);
        case 't':
            if (p.get(0, 0) == 8)
                out.emplace_back(
                    TerminalReply{TerminalReply::Kind::text_area_size, p.get(1, 0), p.get(2, 0)});
            return;
        case '~': {
            if (p.get(0, 0) == 27) {  // xterm's modifyOtherKeys: CSI 27 ; m ; key ~
                decode_kitty_key(std::to_string(p.get(2, 0)) + ";" + std::to_string(p.get(1, 1)),
                                 alt, out);
                return;
            }
            if (const std::optional<NamedKey> key = tilde_key(p.get(0, 0)))
                emit(named_stroke(*key, mods), press_action(event_type), out);
            return;
        }
        case '$':
        case '^':
        case '@': {  // rxvt: Shift, Ctrl, Ctrl+Shift in place of ~
            if (p.count() != 1) return;
            const Modifiers rxvt{final_byte != '^', final_byte != '$', alt};
            if (const std::optional<NamedKey> key = tilde_key(p.get(0, 0)))
                emit(named_stroke(*key, rxvt), Action::tap, out);
            return;
        }
        case 'R':  // CSI 1 ; m R is F3 with modifiers; CSI row ; column R a cursor report
            if (p.count() >= 2 && p.get(0, 1) != 1) {
                out.emplace_back(
                    TerminalReply{TerminalReply::Kind::cursor_position, p.get(0, 1), p.get(1, 1)});
                return;
            }
            break;
        default:
            break;
    }
    if (p.count() == 0) {
        if (const std::optional<std::uint8_t> arrow = rxvt_arrow(final_byte)) {
            emit(named_stroke(NamedKey{*arrow}, Modifiers{true, false, alt}), Action::tap, out);
            return;
        }
    }
    if (const std::optional<NamedKey> key = letter_key(final_byte))
        emit(named_stroke(*key, mods), press_action(event_type), out);
}

// kitty: CSI number[:shifted[:base]] ; modifiers[:event] ; text u.
void InputDecoder::decode_kitty_key(std::string_view text, bool alt, Out& out) {
    const std::optional<CsiParams> parsed = CsiParams::parse(text);
    if (!parsed) return;
    const CsiParams& p = *parsed;
    const std::optional<KittyKey> key = kitty_key(p.get(0, 0));
    if (!key) return;
    const Modifiers mods = with_alt(modifiers_from(p.get(1, 1)), alt);
    const Action action = press_action(p.get(1, 1, 1));
    if (const NamedKey* named = std::get_if<NamedKey>(&*key)) {
        emit(named_stroke(*named, mods), action, out);
        return;
    }
    // The key's position: on a layout that is not Latin, the key of the US layout in its place.
    char32_t position = std::get<char32_t>(*key);
    if (position > 0x7F && p.get(0, 0, 2) > 0) position = static_cast<char32_t>(p.get(0, 0, 2));
    std::optional<KeyStroke> stroke =
        character_stroke(position, Modifiers{false, mods.ctrl, mods.alt});
    if (!stroke) return;
    if (const auto request = control_request_for(stroke->scan, mods)) {
        if (action == Action::press || action == Action::tap) out.emplace_back(*request);
        return;
    }
    if (!mods.ctrl && !mods.alt) {
        // The character typed: the terminal's text, else the shifted key, else the key.
        char32_t typed = std::get<char32_t>(*key);
        if (p.get(2, 0) > 0)
            typed = static_cast<char32_t>(p.get(2, 0));
        else if (mods.shift && p.get(0, 0, 1) > 0)
            typed = static_cast<char32_t>(p.get(0, 0, 1));
        else if (mods.shift && typed >= 'a' && typed <= 'z')
            typed -= 'a' - 'A';
        const std::optional<KeyStroke> typed_stroke = character_stroke(typed, mods);
        if (!typed_stroke) return;
        stroke->text = typed_stroke->text;
        stroke->code =
            stroke->scan && typed_stroke->text == 0
                ? static_cast<std::uint16_t>(stroke->scan << 8 | (typed_stroke->code & 0xFF))
                : typed_stroke->code;
        if (!stroke->scan) stroke->scan = typed_stroke->scan;
    }
    stroke->held = mods;
    emit(*stroke, action, out);
    // The further characters of the terminal's text (combining marks, say) come as keys of
    // their own.
    if (mods.ctrl || mods.alt || action == Action::release) return;
    for (std::size_t sub = 1; sub < CsiParams::kSubs && p.get(2, 0, sub) > 0; ++sub)
        if (const auto more = character_stroke(static_cast<char32_t>(p.get(2, 0, sub)), {}))
            emit(*more, Action::tap, out);
}

// win32-input-mode: CSI Vk ; Sc ; Uc ; Kd ; Cs ; Rc _ with the real scan code, the character,
// key down or up, the control key state and the repeat count.
void InputDecoder::decode_win32_key(std::string_view text, Out& out) {
    const std::optional<CsiParams> parsed = CsiParams::parse(text);
    if (!parsed) return;
    const CsiParams& p = *parsed;
    const int virtual_key = p.get(0, 0), scan_code = p.get(1, 0), character = p.get(2, 0);
    const bool down = p.get(3, 0) != 0;
    const int state = p.get(4, 0);
    const Modifiers mods{(state & 0x10) != 0, (state & 0x0C) != 0, (state & 0x03) != 0};
    const bool extended = (state & 0x100) != 0;

    if (mods.ctrl && (character == 3 || virtual_key == 'C')) {
        if (down) out.emplace_back(ControlRequest::interrupt);
        return;
    }
    if (mods.ctrl && (character == 26 || virtual_key == 'Z')) {
        if (down) out.emplace_back(ControlRequest::suspend);
        return;
    }
    std::optional<KeyStroke> stroke;
    const std::optional<std::uint8_t> typed =
        character >= 0x20 ? text::unicode_to_cp437(static_cast<char32_t>(character)) : std::nullopt;
    if (scan_code > 0 && scan_code < 0x80) {
        const auto scan = static_cast<std::uint8_t>(scan_code);
        stroke = KeyStroke{scan, extended, bios_code(scan, mods), mods};
        // The character decides when no modifier changes the word, or with AltGr (Ctrl+ALT).
        if (typed && *typed >= 0x20 && *typed != 0x7F && mods.ctrl == mods.alt) {
            stroke->code = static_cast<std::uint16_t>(scan << 8 | *typed);
            stroke->held.ctrl = stroke->held.alt = false;  // AltGr is no shift state of the PC's
        } else if (const auto text = character_stroke(static_cast<char32_t>(character), {});
                   text && text->text != 0 && mods.ctrl == mods.alt) {
            stroke->code = 0;  // a character code page 437 lacks is the key's text
            stroke->text = text->text;
            stroke->held.ctrl = stroke->held.alt = false;
        }
    } else if (character > 0 && character < 0x20) {
        if (const std::optional<char> c = ctrl_character(static_cast<std::uint8_t>(character)))
            stroke = character_stroke(static_cast<char32_t>(*c), Modifiers{false, true, mods.alt});
    } else if (character > 0) {
        stroke = character_stroke(static_cast<char32_t>(character), mods);
    }
    if (!stroke) return;
    if (!down) {
        emit(*stroke, Action::release, out);
        return;
    }
    const int repeats = std::clamp(p.get(5, 1), 1, kMaxRepeat);
    for (int i = 0; i < repeats; ++i)
        emit(*stroke, i == 0 ? Action::press : Action::repeat, out);
}

// A mouse report with its SGR button number (0 left, 1 middle, 2 right, 3 none; +32 motion,
// +64 wheel) and 1-based cell, which may lie anywhere: it is clamped to the largest screen (the
// host maps it through what it shows, which the driver's range then bounds). Buttons go
// down and up with press and release reports only: some terminals (rxvt-unicode) report plain
// motion after a click as motion with the left button held. The wheel turns up (64) or down
// (65); sideways turns and extra buttons are dropped.
void InputDecoder::decode_mouse(int button, int column, int row, bool release, Out& out) {
    const int x = kMouseUnitsPerCell * (std::clamp(column, 1, kMaxTerminalSide) - 1);
    const int y = kMouseUnitsPerCell * (std::clamp(row, 1, kMaxTerminalSide) - 1);
    if (button & 128) return;
    if (button & 64) {
        const int turn = button & 3;
        if (turn < 2 && !release)
            out.emplace_back(
                MouseEvent{x, y, mouse_buttons_, static_cast<std::int8_t>(turn ? 1 : -1)});
        return;
    }
    static constexpr std::array<std::uint8_t, 4> kMask{0x01, 0x04, 0x02, 0x00};
    const std::uint8_t bit = kMask[static_cast<std::size_t>(button & 3)];
    if ((button & 32) == 0) {  // a press or a release; motion leaves the buttons as they are
        if (bit == 0)
            mouse_buttons_ = 0;  // X10's release, which does not say of which button
        else if (release)
            mouse_buttons_ &= static_cast<std::uint8_t>(~bit);
        else
            mouse_buttons_ |= bit;
    }
    out.emplace_back(MouseEvent{x, y, mouse_buttons_});
}

}  // namespace pickwell::console::terminal
