#include "console/host/terminal/input_decoder.h"

#include <algorithm>
#include <array>

#include "console/host/terminal/cp437.h"
#include "console/keyboard_layout.h"
#include "console/scan_codes.h"

namespace console::terminal {

struct KeyStroke {
    std::uint8_t scan = 0;
    bool extended = false;
    std::uint16_t code = 0;
    bool alt = false;  // typed with ALT held
};

namespace {

constexpr char kEsc = '\x1B';
constexpr int kMaxNumber = 1'000'000;  // numbers in sequences saturate here
constexpr int kMaxRepeat = 32;         // most makes taken from one win32 repeat count

constexpr std::uint8_t byte_at(std::string_view s, std::size_t i) {
    return static_cast<std::uint8_t>(s[i]);
}

// The fields of a parameter string ("1;5:3;97"): up to kFields fields separated by ';', each of
// up to kSubs values separated by ':'. Absent values are -1; excess ones are ignored.
class Params {
  public:
    static constexpr std::size_t kFields = 8, kSubs = 4;

    // Nothing when `text` holds anything but digits, ';' and ':'.
    static std::optional<Params> parse(std::string_view text) {
        Params p;
        std::size_t field = 0, sub = 0;
        for (char ch : text) {
            if (ch == ';') {
                ++field, sub = 0;
            } else if (ch == ':') {
                ++sub;
            } else if (ch >= '0' && ch <= '9') {
                if (field >= kFields || sub >= kSubs) continue;
                int& v = p.values_[field][sub];
                v = std::min(kMaxNumber, std::max(v, 0) * 10 + (ch - '0'));
            } else {
                return std::nullopt;
            }
        }
        p.count_ = text.empty() ? 0 : std::min(field + 1, kFields);
        return p;
    }

    std::size_t count() const { return count_; }
    int get(std::size_t field, int fallback, std::size_t sub = 0) const {
        if (field >= kFields || sub >= kSubs || values_[field][sub] < 0) return fallback;
        return values_[field][sub];
    }

  private:
    Params() { std::ranges::fill(values_, std::array<int, kSubs>{-1, -1, -1, -1}); }
    std::array<std::array<int, kSubs>, kFields> values_;
    std::size_t count_ = 0;
};

// Modifiers as the xterm and kitty encodings number them: 1 + (shift 1, alt 2, ctrl 4, ...).
// The higher bits (super, meta, lock states) change no BIOS word.
Modifiers modifiers_from(int encoded) {
    const int bits = std::max(encoded - 1, 0);
    return Modifiers{(bits & 1) != 0, (bits & 4) != 0, (bits & 2) != 0};
}

Modifiers with_alt(Modifiers mods, bool alt) {
    mods.alt = mods.alt || alt;
    return mods;
}

struct NamedKey {
    std::uint8_t scan;
    bool extended = false;
    bool shift = false;  // the encoding itself implies Shift
};

// CSI n ~ of the VT220 family (xterm, the Linux console, rxvt, PuTTY). F13-F20 (25~-34~) are
// what these terminals send for Shift with F3-F10.
std::optional<NamedKey> tilde_key(int n) {
    switch (n) {
        case 1:
        case 7:
            return NamedKey{scan::kHome};
        case 2:
            return NamedKey{scan::kInsert};
        case 3:
            return NamedKey{scan::kDelete};
        case 4:
        case 8:
            return NamedKey{scan::kEnd};
        case 5:
            return NamedKey{scan::kPageUp};
        case 6:
            return NamedKey{scan::kPageDown};
        case 23:
            return NamedKey{scan::kF11};
        case 24:
            return NamedKey{scan::kF12};
        default:
            break;
    }
    if (n >= 11 && n <= 15) return NamedKey{static_cast<std::uint8_t>(scan::kF1 + n - 11)};
    if (n >= 17 && n <= 21) return NamedKey{static_cast<std::uint8_t>(scan::kF1 + 5 + n - 17)};
    static constexpr std::array<int, 8> kShiftedF3ToF10{25, 26, 28, 29, 31, 32, 33, 34};
    for (std::size_t i = 0; i < kShiftedF3ToF10.size(); ++i)
        if (kShiftedF3ToF10[i] == n)
            return NamedKey{static_cast<std::uint8_t>(scan::kF1 + 2 + i), false, true};
    return std::nullopt;
}

// The final byte of CSI 1;m X and SS3 X forms.
std::optional<NamedKey> letter_key(char final_byte) {
    switch (final_byte) {
        case 'A':
            return NamedKey{scan::kUp};
        case 'B':
            return NamedKey{scan::kDown};
        case 'C':
            return NamedKey{scan::kRight};
        case 'D':
            return NamedKey{scan::kLeft};
        case 'H':
            return NamedKey{scan::kHome};
        case 'F':
            return NamedKey{scan::kEnd};
        case 'P':
            return NamedKey{scan::kF1};
        case 'Q':
            return NamedKey{static_cast<std::uint8_t>(scan::kF1 + 1)};
        case 'R':
            return NamedKey{static_cast<std::uint8_t>(scan::kF1 + 2)};
        case 'S':
            return NamedKey{static_cast<std::uint8_t>(scan::kF1 + 3)};
        case 'Z':
            return NamedKey{scan::kTab, false, true};  // back-tab
        default:
            return std::nullopt;
    }
}

// rxvt's modified cursor keys: CSI a-d with Shift, SS3 a-d with Ctrl.
std::optional<std::uint8_t> rxvt_arrow(char final_byte) {
    switch (final_byte) {
        case 'a':
            return scan::kUp;
        case 'b':
            return scan::kDown;
        case 'c':
            return scan::kRight;
        case 'd':
            return scan::kLeft;
        default:
            return std::nullopt;
    }
}

// The characters of the keypad in application mode (SS3 j-y, SS3 X).
std::optional<char> keypad_character(char final_byte) {
    if (final_byte >= 'p' && final_byte <= 'y') return static_cast<char>('0' + final_byte - 'p');
    constexpr std::string_view kFinals = "jklmnoX", kChars = "*+,-./=";
    const std::size_t i = kFinals.find(final_byte);
    if (i == std::string_view::npos) return std::nullopt;
    return kChars[i];
}

// Keys of the kitty keyboard protocol, by their number: functional keys from 57344 up, the
// others by the code point that they type unshifted.
using KittyKey = std::variant<NamedKey, char32_t>;

std::optional<KittyKey> kitty_key(int number) {
    switch (number) {
        case 27:
            return NamedKey{scan::kEsc};
        case 13:
            return NamedKey{scan::kEnter};
        case 9:
            return NamedKey{scan::kTab};
        case 8:
        case 127:
            return NamedKey{scan::kBackspace};
        case 57358:
            return NamedKey{scan::kCapsLock};
        case 57359:
            return NamedKey{scan::kScrollLock};
        case 57360:
            return NamedKey{scan::kNumLock};
        case 57414:
            return NamedKey{scan::kEnter, true};
        case 57441:
            return NamedKey{scan::kLeftShift};
        case 57442:
            return NamedKey{scan::kCtrl};
        case 57443:
            return NamedKey{scan::kAlt};
        case 57447:
            return NamedKey{scan::kRightShift};
        case 57448:
            return NamedKey{scan::kCtrl, true};
        case 57449:
            return NamedKey{scan::kAlt, true};
        default:
            break;
    }
    if (number >= 57399 && number <= 57416) {  // keypad Enter (57414) is named above
        constexpr std::string_view kKeypad = "0123456789./*-+\r=,";
        return static_cast<char32_t>(kKeypad[static_cast<std::size_t>(number - 57399)]);
    }
    static constexpr std::array<std::uint8_t, 10> kKeypadMoves{
        scan::kLeft,     scan::kRight, scan::kUp,  scan::kDown,   scan::kPageUp,
        scan::kPageDown, scan::kHome,  scan::kEnd, scan::kInsert, scan::kDelete};
    if (number >= 57417 && number <= 57426)
        return NamedKey{kKeypadMoves[static_cast<std::size_t>(number - 57417)]};
    if (number >= 0x20 && number < 57344) return static_cast<char32_t>(number);
    return std::nullopt;  // F13 and up, media keys, super, hyper, level shifts
}

// Control bytes as the keys that send them: Ctrl with a letter or one of @ \ ] ^ _.
std::optional<char> ctrl_character(std::uint8_t b) {
    if (b >= 1 && b <= 26) return static_cast<char>('a' + b - 1);
    switch (b) {
        case 0x00:
            return '2';
        case 0x1C:
            return '\\';
        case 0x1D:
            return ']';
        case 0x1E:
            return '6';
        case 0x1F:
            return '-';
        default:
            return std::nullopt;
    }
}

std::optional<ControlRequest> control_request_for(std::uint8_t b) {
    if (b == 0x03) return ControlRequest::interrupt;
    if (b == 0x1A) return ControlRequest::suspend;
    return std::nullopt;
}

// The request of Ctrl with the key `scan` (C interrupts, Z suspends), if it is one.
std::optional<ControlRequest> control_request_for(std::uint8_t scan, Modifiers mods) {
    if (!mods.ctrl) return std::nullopt;
    if (scan == 0x2E) return ControlRequest::interrupt;
    if (scan == 0x2C) return ControlRequest::suspend;
    return std::nullopt;
}

// UTF-8: the length of the character that `s` begins with; 0 while incomplete; a negative number
// -n when its first n bytes are invalid and must be dropped.
struct Utf8 {
    int length = 0;
    char32_t value = 0;
};

Utf8 decode_utf8(std::string_view s) {
    const std::uint8_t lead = byte_at(s, 0);
    int length = 0;
    char32_t value = 0;
    std::uint8_t low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return Utf8{-1};
    }
    for (int i = 1; i < length; ++i) {
        if (static_cast<std::size_t>(i) >= s.size()) return Utf8{0};
        const std::uint8_t b = byte_at(s, static_cast<std::size_t>(i));
        if (b < low || b > high) return Utf8{-i};
        low = 0x80, high = 0xBF;
        value = value << 6 | (b & 0x3F);
    }
    return Utf8{length, value};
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

// The printable character `c` as a key: its key of the US layout when it has one, otherwise a key
// with scan code 0 that types the character's code page 437 byte.
std::optional<KeyStroke> character_stroke(char32_t c, Modifiers mods) {
    const std::optional<std::uint8_t> b = unicode_to_cp437(c);
    if (!b || *b < 0x20 || *b == 0x7F) return std::nullopt;
    if (const std::optional<KeyPosition> key = key_for_ascii(*b)) {
        mods.shift = key->shift;
        return KeyStroke{key->scan, false, bios_code(key->scan, mods), mods.alt};
    }
    return KeyStroke{0, false, *b, mods.alt};
}

KeyStroke named_stroke(NamedKey key, Modifiers mods) {
    mods.shift = mods.shift || key.shift;
    return KeyStroke{key.scan, key.extended, bios_code(key.scan, mods), mods.alt};
}

}  // namespace

InputDecoder::InputDecoder(Options options) : options_(options) {}

void InputDecoder::set_options(Options options) {
    options_ = options;
}

std::optional<Clock::time_point> InputDecoder::deadline() const {
    if (pending_.empty() && skip_ == Skip::none) return std::nullopt;
    const bool lone_escapes =
        !pending_.empty() && pending_.find_first_not_of(kEsc) == pending_.npos;
    return last_input_ + (lone_escapes ? options_.esc_timeout : options_.sequence_timeout);
}

void InputDecoder::expire(Clock::time_point now, Out& out) {
    const std::optional<Clock::time_point> due = deadline();
    if (!due || *due > now) return;
    skip_ = Skip::none;
    const std::string pending = std::move(pending_);
    pending_.clear();
    const std::string_view rest = pending;
    for (std::size_t pos = 0; pos < rest.size();)
        pos += decode_token(rest.substr(pos), true, out);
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
    const Utf8 c = decode_utf8(s);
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
            return decode_string(s, final);
    }
    const std::uint8_t b = byte_at(s, 1);
    if (b < 0x80 || !options_.utf8) {
        if (b < 0x80)
            decode_byte(b, true, out);
        else
            decode_character(b, true, out);
        return 2;
    }
    const Utf8 c = decode_utf8(s.substr(1));
    if (c.length == 0 && !final) return 0;
    if (c.length <= 0) {
        decode_byte(0x1B, false, out);
        return 1;
    }
    decode_character(c.value, true, out);
    return static_cast<std::size_t>(c.length) + 1;
}

// A string sequence (ESC ] ..., ESC P ..., ESC _ ...) up to BEL or ESC \; dropped whole.
std::size_t InputDecoder::decode_string(std::string_view s, bool final) {
    for (std::size_t i = 2; i < s.size(); ++i) {
        if (i >= kMaxSequence) {
            skip_ = Skip::string;
            return i;
        }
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
    const std::optional<Params> params = Params::parse(s.substr(2, i - 2));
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

void InputDecoder::decode_csi_body(char prefix, std::string_view text,
                                   std::string_view intermediates, char final_byte, bool alt,
                                   Out& out) {
    const std::optional<Params> parsed = Params::parse(text);
    if (!parsed) return;
    const Params& p = *parsed;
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
    const std::optional<Params> parsed = Params::parse(text);
    if (!parsed) return;
    const Params& p = *parsed;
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
        stroke->code =
            stroke->scan
                ? static_cast<std::uint16_t>(stroke->scan << 8 | (typed_stroke->code & 0xFF))
                : typed_stroke->code;
        if (!stroke->scan) stroke->scan = typed_stroke->scan;
    }
    emit(*stroke, action, out);
}

// win32-input-mode: CSI Vk ; Sc ; Uc ; Kd ; Cs ; Rc _ with the real scan code, the character,
// key down or up, the control key state and the repeat count.
void InputDecoder::decode_win32_key(std::string_view text, Out& out) {
    const std::optional<Params> parsed = Params::parse(text);
    if (!parsed) return;
    const Params& p = *parsed;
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
        character >= 0x20 ? unicode_to_cp437(static_cast<char32_t>(character)) : std::nullopt;
    if (scan_code > 0 && scan_code < 0x80) {
        const auto scan = static_cast<std::uint8_t>(scan_code);
        stroke = KeyStroke{scan, extended, bios_code(scan, mods), mods.alt};
        // The character decides when no modifier changes the word, or with AltGr (Ctrl+ALT).
        if (typed && *typed >= 0x20 && *typed != 0x7F && mods.ctrl == mods.alt) {
            stroke->code = static_cast<std::uint16_t>(scan << 8 | *typed);
            stroke->alt = false;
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
// +64 wheel) and 1-based cell, which may lie anywhere: it is clamped to the screen.
void InputDecoder::decode_mouse(int button, int column, int row, bool release, Out& out) {
    if (button & (64 | 128)) return;  // wheel and extra buttons: the driver has none
    static constexpr std::array<std::uint8_t, 4> kMask{0x01, 0x04, 0x02, 0x00};
    const std::uint8_t bit = kMask[static_cast<std::size_t>(button & 3)];
    if (bit == 0)
        mouse_buttons_ = 0;
    else if (release)
        mouse_buttons_ &= static_cast<std::uint8_t>(~bit);
    else
        mouse_buttons_ |= bit;
    out.emplace_back(MouseEvent{8 * (std::clamp(column, 1, 80) - 1),
                                8 * (std::clamp(row, 1, 25) - 1), mouse_buttons_});
}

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

void InputDecoder::emit(KeyStroke stroke, Action action, Out& out) {
    if (!options_.alt_alone_reported && stroke.scan == scan::kF10 &&
        stroke.code == bios_code(scan::kF10, {}))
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

}  // namespace console::terminal
