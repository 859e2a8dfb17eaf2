/*
 * Looks up the number, final letter or control byte of a terminal's key sequence and gives a scan
 * code or a character. The functions keep no state, and a value that the tables lack gives an
 * empty optional. A result carries only what the encoding itself fixes, such as the Shift of
 * back-tab; modifiers_from() decodes the reported modifiers apart from it, and named_stroke()
 * joins the two.
 */
#include "hosts/terminal/key_encodings.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include <pickwell/scan_codes.h>

namespace pickwell::console::terminal {

// The parameter is the bit mask plus one: 6 gives 5, Shift (1) with Ctrl (4). An encoded 0 is
// clamped to no modifiers, where 0 - 1 would set every bit. The initialiser's order is shift,
// ctrl, alt, not that of the bits.
Modifiers modifiers_from(int encoded) {
    const int bits = std::max(encoded - 1, 0);
    return Modifiers{(bits & 1) != 0, (bits & 4) != 0, (bits & 2) != 0};
}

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
    // F1 to F10 have consecutive scan codes, but the numbers skip 16, hence two ranges: 15 gives
    // F5 and 17 gives F6. F11 and F12 lie outside that run of codes and are named above.
    if (n >= 11 && n <= 15) return NamedKey{static_cast<std::uint8_t>(scan::kF1 + n - 11)};
    if (n >= 17 && n <= 21) return NamedKey{static_cast<std::uint8_t>(scan::kF1 + 5 + n - 17)};
    static constexpr std::array<int, 8> kShiftedF3ToF10{25, 26, 28, 29, 31, 32, 33, 34};
    // The index selects the key, because the numbers skip 27 and 30: 28 is at index 2, so F1 + 2 +
    // 2 is F5, with Shift.
    for (std::size_t i = 0; i < kShiftedF3ToF10.size(); ++i)
        if (kShiftedF3ToF10[i] == n)
            return NamedKey{static_cast<std::uint8_t>(scan::kF1 + 2 + i), false, true};
    return std::nullopt;
}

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

std::optional<char> keypad_character(char final_byte) {
    if (final_byte >= 'p' && final_byte <= 'y') return static_cast<char>('0' + final_byte - 'p');
    // The two strings are parallel and must stay equally long: 'k' is at index 1 and gives '+'.
    constexpr std::string_view kFinals = "jklmnoX", kChars = "*+,-./=";
    const std::size_t i = kFinals.find(final_byte);
    if (i == std::string_view::npos) return std::nullopt;
    return kChars[i];
}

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
        // The carriage return only holds the place of 57414, so that 57415 still lands on index
        // 16, '='.
        constexpr std::string_view kKeypad = "0123456789./*-+\r=,";
        return static_cast<char32_t>(kKeypad[static_cast<std::size_t>(number - 57399)]);
    }
    // Ordered by number from 57417: 57421 is index 4, Page Up.
    static constexpr std::array<std::uint8_t, 10> kKeypadMoves{
        scan::kLeft,     scan::kRight, scan::kUp,  scan::kDown,   scan::kPageUp,
        scan::kPageDown, scan::kHome,  scan::kEnd, scan::kInsert, scan::kDelete};
    if (number >= 57417 && number <= 57426)
        return NamedKey{kKeypadMoves[static_cast<std::size_t>(number - 57417)]};
    // Tested after the named keys, so 127 stays Backspace. Surrogates pass here, but
    // character_stroke() refuses them.
    if (number >= 0x20 && number < 57344) return static_cast<char32_t>(number);
    return std::nullopt;  // F13 and up, media keys, super, hyper, level shifts
}

// Bytes 8, 9 and 13 come out as h, i and m, so a caller that wants Backspace, Tab or Enter must
// test for them first. The result is the key's unshifted character: 0x1E, Ctrl with ^, gives '6'.
// ESC (0x1B) gives nothing.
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

// Shift or Alt held as well makes no difference. Without `mods` a call picks the overload above,
// which reads the scan code as a control byte.
std::optional<ControlRequest> control_request_for(std::uint8_t scan, Modifiers mods) {
    if (!mods.ctrl) return std::nullopt;
    if (scan == 0x2E) return ControlRequest::interrupt;
    if (scan == 0x2C) return ControlRequest::suspend;
    return std::nullopt;
}

}  // namespace pickwell::console::terminal
