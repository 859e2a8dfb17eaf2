#include <pickwell/keyboard_layout.h>

#include <array>

#include <pickwell/scan_codes.h>

namespace pickwell::console {
namespace {

// One key of the main block: the characters it types without and with Shift, and the buffer
// words with Ctrl and with ALT (0: nothing).
struct MainKey {
    std::uint8_t scan;
    char normal;
    char shifted;
    std::uint16_t ctrl;
    std::uint16_t alt;
};

constexpr std::uint16_t word(std::uint8_t scan, std::uint8_t ch = 0) {
    return static_cast<std::uint16_t>(scan << 8 | ch);
}

constexpr std::uint16_t letter_ctrl(std::uint8_t scan, char letter) {
    return word(scan, static_cast<std::uint8_t>(letter - 'a' + 1));
}

#define LETTER(scan, c) \
    { scan, c, static_cast<char>(c - 'a' + 'A'), letter_ctrl(scan, c), word(scan) }

constexpr MainKey kMainKeys[] = {
    {0x02, '1', '!', 0, word(0x78)},
    {0x03, '2', '@', word(0x03), word(0x79)},
    {0x04, '3', '#', 0, word(0x7A)},
    {0x05, '4', '$', 0, word(0x7B)},
    {0x06, '5', '%', 0, word(0x7C)},
    {0x07, '6', '^', word(0x07, 0x1E), word(0x7D)},
    {0x08, '7', '&', 0, word(0x7E)},
    {0x09, '8', '*', 0, word(0x7F)},
    {0x0A, '9', '(', 0, word(0x80)},
    {0x0B, '0', ')', 0, word(0x81)},
    {0x0C, '-', '_', word(0x0C, 0x1F), word(0x82)},
    {0x0D, '=', '+', 0, word(0x83)},
    LETTER(0x10, 'q'),
    LETTER(0x11, 'w'),
    LETTER(0x12, 'e'),
    LETTER(0x13, 'r'),
    LETTER(0x14, 't'),
    LETTER(0x15, 'y'),
    LETTER(0x16, 'u'),
    LETTER(0x17, 'i'),
    LETTER(0x18, 'o'),
    LETTER(0x19, 'p'),
    {0x1A, '[', '{', word(0x1A, 0x1B), word(0x1A)},
    {0x1B, ']', '}', word(0x1B, 0x1D), word(0x1B)},
    LETTER(0x1E, 'a'),
    LETTER(0x1F, 's'),
    LETTER(0x20, 'd'),
    LETTER(0x21, 'f'),
    LETTER(0x22, 'g'),
    LETTER(0x23, 'h'),
    LETTER(0x24, 'j'),
    LETTER(0x25, 'k'),
    LETTER(0x26, 'l'),
    {0x27, ';', ':', 0, word(0x27)},
    {0x28, '\'', '"', 0, word(0x28)},
    {0x29, '`', '~', 0, word(0x29)},
    {0x2B, '\\', '|', word(0x2B, 0x1C), word(0x2B)},
    LETTER(0x2C, 'z'),
    LETTER(0x2D, 'x'),
    LETTER(0x2E, 'c'),
    LETTER(0x2F, 'v'),
    LETTER(0x30, 'b'),
    LETTER(0x31, 'n'),
    LETTER(0x32, 'm'),
    {0x33, ',', '<', 0, word(0x33)},
    {0x34, '.', '>', 0, word(0x34)},
    {0x35, '/', '?', 0, word(0x35)},
    {0x39, ' ', ' ', word(0x39, ' '), word(0x39, ' ')},
};

#undef LETTER

// Keys whose words depend on the modifier alone: plain, Shift, Ctrl, ALT.
struct SpecialKey {
    std::uint8_t scan;
    std::array<std::uint16_t, 4> words;
};

constexpr std::array<SpecialKey, 16> kSpecialKeys{{
    {scan::kEsc, {word(0x01, 0x1B), word(0x01, 0x1B), word(0x01, 0x1B), word(0x01)}},
    {scan::kBackspace, {word(0x0E, 0x08), word(0x0E, 0x08), word(0x0E, 0x7F), word(0x0E)}},
    {scan::kTab, {word(0x0F, 0x09), word(0x0F), word(0x94), word(0xA5)}},
    {scan::kEnter, {word(0x1C, 0x0D), word(0x1C, 0x0D), word(0x1C, 0x0A), word(0x1C)}},
    {scan::kHome, {word(0x47), word(0x47), word(0x77), word(0x97)}},
    {scan::kUp, {word(0x48), word(0x48), word(0x8D), word(0x98)}},
    {scan::kPageUp, {word(0x49), word(0x49), word(0x84), word(0x99)}},
    {scan::kLeft, {word(0x4B), word(0x4B), word(0x73), word(0x9B)}},
    {scan::kRight, {word(0x4D), word(0x4D), word(0x74), word(0x9D)}},
    {scan::kEnd, {word(0x4F), word(0x4F), word(0x75), word(0x9F)}},
    {scan::kDown, {word(0x50), word(0x50), word(0x91), word(0xA0)}},
    {scan::kPageDown, {word(0x51), word(0x51), word(0x76), word(0xA1)}},
    {scan::kInsert, {word(0x52), word(0x52), word(0x92), word(0xA2)}},
    {scan::kDelete, {word(0x53), word(0x53), word(0x93), word(0xA3)}},
    {scan::kF11, {word(0x85), word(0x87), word(0x89), word(0x8B)}},
    {scan::kF12, {word(0x86), word(0x88), word(0x8A), word(0x8C)}},
}};

std::size_t modifier_column(Modifiers mods) {
    if (mods.alt) return 3;
    if (mods.ctrl) return 2;
    if (mods.shift) return 1;
    return 0;
}

}  // namespace

std::uint16_t bios_code(std::uint8_t scan, Modifiers mods) {
    if (scan >= scan::kF1 && scan <= scan::kF10) {
        // F1-F10 put 3Bh-44h, with Shift 54h-5Dh, with Ctrl 5Eh-67h, with ALT 68h-71h.
        static constexpr std::array<std::uint8_t, 4> kBase{0x3B, 0x54, 0x5E, 0x68};
        return word(static_cast<std::uint8_t>(kBase[modifier_column(mods)] + scan - scan::kF1));
    }
    for (const SpecialKey& key : kSpecialKeys)
        if (key.scan == scan) return key.words[modifier_column(mods)];
    for (const MainKey& key : kMainKeys) {
        if (key.scan != scan) continue;
        if (mods.alt) return key.alt;
        if (mods.ctrl) return key.ctrl;
        return word(scan, static_cast<std::uint8_t>(mods.shift ? key.shifted : key.normal));
    }
    return 0;
}

std::optional<KeyPosition> key_for_ascii(std::uint8_t c) {
    switch (c) {
        case 0x1B:
            return KeyPosition{scan::kEsc, false};
        case 0x08:
            return KeyPosition{scan::kBackspace, false};
        case 0x09:
            return KeyPosition{scan::kTab, false};
        case 0x0D:
            return KeyPosition{scan::kEnter, false};
        default:
            break;
    }
    for (const MainKey& key : kMainKeys) {
        if (static_cast<std::uint8_t>(key.normal) == c) return KeyPosition{key.scan, false};
        if (static_cast<std::uint8_t>(key.shifted) == c) return KeyPosition{key.scan, true};
    }
    return std::nullopt;
}

}  // namespace pickwell::console
