// Timing and the token loop: where each byte, character or escape sequence ends, what an
// unfinished one waits for, and which decoder a finished one goes to.
#include "hosts/terminal/input_decoder.h"

#include <algorithm>

#include <pickwell/scan_codes.h>

#include "hosts/terminal/csi_params.h"
#include "hosts/terminal/key_encodings.h"
#include "hosts/terminal/key_stroke.h"
#include "text/utf8.h"

namespace pickwell::console::terminal {
namespace {

constexpr char kEsc = '\x1B';

constexpr std::uint8_t byte_at(std::string_view s, std::size_t i) {
    return static_cast<std::uint8_t>(s[i]);
}

bool is_parameter_byte(std::uint8_t b) {
    return b >= 0x30 && b <= 0x3F;
}
bool is_intermediate_byte(std::uint8_t b) {
    return b >= 0x20 && b <= 0x2F;
}
bool is_final_byte(std::uint8_t b) {
    return b >= 0x40 && b <= 0x7E;
}
bool is_digits(std::string_view s) {
    return !s.empty() && std::ranges::all_of(s, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

InputDecoder::InputDecoder(Options options) : options_(options) {}

void InputDecoder::set_options(Options options) {
    options_ = options;
}

std::optional<Clock::time_point> InputDecoder::deadline() const {
    std::optional<Clock::time_point> due = pending_deadline();
    if (inferred_ != Modifiers{}) {
        const Clock::time_point release = inferred_at_ + kModifierHold;
        due = due ? std::min(*due, release) : release;
    }
    return due;
}

std::optional<Clock::time_point> InputDecoder::pending_deadline() const {
    if (pending_.empty() && skip_ == Skip::none) return std::nullopt;
    const bool lone_escapes =
        !pending_.empty() && pending_.find_first_not_of(kEsc) == pending_.npos;
    return last_input_ + (lone_escapes ? options_.esc_timeout : options_.sequence_timeout);
}

void InputDecoder::expire(Clock::time_point now, Out& out) {
    const std::optional<Clock::time_point> due = pending_deadline();
    if (due && *due <= now) {
        skip_ = Skip::none;
        const std::string pending = std::move(pending_);
        pending_.clear();
        const std::string_view rest = pending;
        for (std::size_t pos = 0; pos < rest.size();)
            pos += decode_token(rest.substr(pos), true, out);
    }
    if (inferred_ != Modifiers{} && inferred_at_ + kModifierHold <= now) release_inferred(out);
}

void InputDecoder::feed(std::span<const std::uint8_t> bytes, Clock::time_point now, Out& out) {
    expire(now, out);
    if (bytes.empty()) return;
    last_input_ = now;
    std::string input = std::move(pending_);
    pending_.clear();
    input.append(bytes.begin(), bytes.end());
    const std::string_view s = input;
    std::size_t pos = 0;
    while (pos < s.size()) {
        const std::size_t used =
            skip_ != Skip::none ? skip(s.substr(pos)) : decode_token(s.substr(pos), false, out);
        if (used == 0) break;
        pos += used;
    }
    pending_.assign(s.substr(pos));
}

// Drops bytes of an overlong sequence up to its end; a byte that cannot belong to it ends the
// skip and is decoded afresh. Returns 0 when an ESC at the end may begin a string terminator.
std::size_t InputDecoder::skip(std::string_view s) {
    std::size_t i = 0;
    for (; i < s.size(); ++i) {
        const std::uint8_t b = byte_at(s, i);
        if (skip_ == Skip::control_sequence) {
            if (is_parameter_byte(b) || is_intermediate_byte(b)) continue;
            skip_ = Skip::none;
            return is_final_byte(b) ? i + 1 : i;
        }
        if (b == 0x07) {
            skip_ = Skip::none;
            return i + 1;
        }
        if (b == kEsc) {
            if (i + 1 == s.size()) return i;
            skip_ = Skip::none;
            return s[i + 1] == '\\' ? i + 2 : i;
        }
    }
    return i;
}

// Decodes the token at the start of `s` and returns its length; 0 when more bytes may complete
// it. With `final` no more bytes will come: the token is resolved or dropped, never 0.
std::size_t InputDecoder::decode_token(std::string_view s, bool final, Out& out) {
    const std::uint8_t b = byte_at(s, 0);
    if (b == kEsc) return decode_escape(s, final, out);
    if (b < 0x80) {
        decode_byte(b, false, out);
        return 1;
    }
    if (!options_.utf8) {
        decode_character(b, false, out);  // ISO 8859-1, the usual locale that is not UTF-8
        return 1;
    }
    const text::Utf8Decoded c = text::utf8_decode(s);
    if (c.length < 0) return static_cast<std::size_t>(-c.length);
    if (c.length == 0) return final ? s.size() : 0;
    decode_character(c.value, false, out);
    return static_cast<std::size_t>(c.length);
}

// The caller has seen ESC at the start of `s`.
std::size_t InputDecoder::decode_escape(std::string_view s, bool final, Out& out) {
    if (s.size() == 1) {
        if (!final) return 0;
        decode_byte(0x1B, false, out);
        return 1;
    }
    const char next = s[1];
    if (next == '[') return decode_csi(s, final, false, out);
    if (next == 'O') return decode_ss3(s, final, false, out);
    if (next == kEsc) {
        // ESC ESC [ and ESC ESC O are sequences typed with ALT (rxvt); otherwise the first ESC
        // is the Esc key.
        if (s.size() == 2 && !final) return 0;
        if (s.size() > 2 && (s[2] == '[' || s[2] == 'O')) {
            const std::string_view sequence = s.substr(1);
            const std::size_t used = s[2] == '[' ? decode_csi(sequence, final, true, out)
                                                 : decode_ss3(sequence, final, true, out);
            return used == 0 ? 0 : used + 1;
        }
        decode_byte(0x1B, false, out);
        return 1;
    }
    if (next == ']' || next == 'P' || next == '_') {
        // Operating system commands, device control strings and application program commands
        // are replies; they begin with a digit, one of > ! $ + | (DCS) or G (kitty's APC).
        if (s.size() == 2 && !final) return 0;
        const std::string_view openers = next == ']'   ? "0123456789"
                                         : next == 'P' ? "0123456789>!$+|="
                                                       : "G";
        if (s.size() > 2 && openers.find(s[2]) != std::string_view::npos)
            return decode_string(s, final, out);
    }
    const std::uint8_t b = byte_at(s, 1);
    if (b < 0x80 || !options_.utf8) {
        if (b < 0x80)
            decode_byte(b, true, out);
        else
            decode_character(b, true, out);
        return 2;
    }
    const text::Utf8Decoded c = text::utf8_decode(s.substr(1));
    if (c.length == 0 && !final) return 0;
    if (c.length <= 0) {
        decode_byte(0x1B, false, out);
        return 1;
    }
    decode_character(c.value, true, out);
    return static_cast<std::size_t>(c.length) + 1;
}

// A string sequence (ESC ] ..., ESC P ..., ESC _ ...) up to BEL or ESC \; dropped whole but
// for the device control strings that answer a status request.
std::size_t InputDecoder::decode_string(std::string_view s, bool final, Out& out) {
    for (std::size_t i = 2; i < s.size(); ++i) {
        if (i >= kMaxSequence) {
            skip_ = Skip::string;
            return i;
        }
        const bool ends = s[i] == '\x07' || (s[i] == kEsc && i + 1 < s.size() && s[i + 1] == '\\');
        if (ends && s[1] == 'P') decode_status_string(s.substr(2, i - 2), out);
        if (s[i] == '\x07') return i + 1;
        if (s[i] != kEsc) continue;
        if (i + 1 == s.size()) break;
        return s[i + 1] == '\\' ? i + 2 : i;
    }
    return final ? s.size() : 0;
}

// The caller has seen ESC [ at the start of `s`.
std::size_t InputDecoder::decode_csi(std::string_view s, bool final, bool alt, Out& out) {
    if (s.size() == 2) {
        if (!final) return 0;
        decode_byte('[', true, out);  // ALT+[ (or ALT+ESC [ with rxvt's prefix)
        return 2;
    }
    if (s[2] == '[') {  // the Linux console's F1-F5: ESC [ [ A to ESC [ [ E
        if (s.size() == 3) return final ? 3 : 0;
        if (s[3] < 'A' || s[3] > 'E') return is_final_byte(byte_at(s, 3)) ? 4 : 3;
        emit(named_stroke(NamedKey{static_cast<std::uint8_t>(scan::kF1 + s[3] - 'A')},
                          Modifiers{false, false, alt}),
             Action::tap, out);
        return 4;
    }
    std::size_t i = 2;
    const char prefix = std::string_view("<=>?").find(s[2]) != std::string_view::npos ? s[2] : 0;
    if (prefix) ++i;
    const std::size_t params_begin = i;
    std::size_t intermediates_begin = std::string_view::npos;
    bool malformed = false;
    for (; i < s.size(); ++i) {
        if (i >= kMaxSequence) {
            skip_ = Skip::control_sequence;
            return i;
        }
        const std::uint8_t b = byte_at(s, i);
        if (is_parameter_byte(b)) {
            malformed = malformed || intermediates_begin != std::string_view::npos;
            continue;
        }
        const std::string_view params = s.substr(params_begin, i - params_begin);
        if (b == '$' && !prefix && is_digits(params)) {  // rxvt's Shift with CSI n $
            decode_csi_body(0, params, {}, '$', alt, out);
            return i + 1;
        }
        if (is_intermediate_byte(b)) {
            if (intermediates_begin == std::string_view::npos) intermediates_begin = i;
            continue;
        }
        if (!is_final_byte(b)) {  // not part of a sequence: drop what came before it
            if (i > 2) return i;
            decode_byte('[', true, out);
            return 2;
        }
        if (b == 'M' && i == 2) {  // X10 mouse report: three bytes follow
            if (s.size() < 6) return final ? s.size() : 0;
            if (byte_at(s, 3) >= 0x20 && byte_at(s, 4) >= 0x20 && byte_at(s, 5) >= 0x20)
                decode_mouse(byte_at(s, 3) - 0x20, byte_at(s, 4) - 0x20, byte_at(s, 5) - 0x20,
                             false, out);
            return 6;
        }
        if (!malformed) {
            const std::size_t end =
                intermediates_begin == std::string_view::npos ? i : intermediates_begin;
            decode_csi_body(prefix, s.substr(params_begin, end - params_begin),
                            s.substr(end, i - end), static_cast<char>(b), alt, out);
        }
        return i + 1;
    }
    return final ? s.size() : 0;
}

// The caller has seen ESC O at the start of `s`: SS3 with an optional modifier parameter.
// PuTTY sends SS3 A-D for Ctrl with the arrows; they read as the arrows, as in application
// cursor mode, which uses the same bytes.
std::size_t InputDecoder::decode_ss3(std::string_view s, bool final, bool alt, Out& out) {
    std::size_t i = 2;
    while (i < s.size() && i < kMaxSequence && ((s[i] >= '0' && s[i] <= '9') || s[i] == ';'))
        ++i;
    if (i >= kMaxSequence) {
        skip_ = Skip::control_sequence;
        return i;
    }
    if (i == s.size() && !final) return 0;
    if (i == s.size() || !is_final_byte(byte_at(s, i))) {
        if (i > 2) return i;
        decode_byte('O', true, out);  // ALT+O
        return 2;
    }
    const std::optional<CsiParams> params = CsiParams::parse(s.substr(2, i - 2));
    const int encoded = params && params->count() > 0 ? params->get(params->count() - 1, 1) : 1;
    const Modifiers mods = with_alt(modifiers_from(encoded), alt);
    const char final_byte = s[i];
    if (const std::optional<NamedKey> key = letter_key(final_byte)) {
        emit(named_stroke(*key, mods), Action::tap, out);
    } else if (final_byte == 'M') {
        emit(named_stroke(NamedKey{scan::kEnter, true}, mods), Action::tap, out);
    } else if (const std::optional<std::uint8_t> arrow = rxvt_arrow(final_byte)) {
        emit(named_stroke(NamedKey{*arrow}, Modifiers{mods.shift, true, mods.alt}), Action::tap,
             out);
    } else if (const std::optional<char> c = keypad_character(final_byte)) {
        if (auto stroke = character_stroke(static_cast<char32_t>(*c), mods))
            emit(*stroke, Action::tap, out);
    }
    return i + 1;
}

}  // namespace pickwell::console::terminal
