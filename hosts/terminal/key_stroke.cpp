/*
 * Builds key strokes from characters and from named keys, with the BIOS word of the scan code
 * where there is one.
 */
#include "hosts/terminal/key_stroke.h"

#include "text/cp437.h"

namespace pickwell::console::terminal {

std::optional<KeyStroke> character_stroke(char32_t c, Modifiers mods) {
    if (c < 0x20 || (c >= 0x7F && c < 0xA0) || (c >= 0xD800 && c < 0xE000) || c > 0x10FFFF)
        return std::nullopt;
    // Glyphs whose bytes are control codes (☺, ⌂) are text as well: their byte is another key.
    const std::optional<std::uint8_t> b = text::unicode_to_cp437(c);
    if (!b || *b < 0x20 || *b == 0x7F) return KeyStroke{0, false, 0, mods, c};
    if (const std::optional<KeyPosition> key = key_for_ascii(*b)) {
        // The layout's Shift goes into the BIOS word only: 'A' reported without modifiers types a
        // capital, yet `held` has no Shift.
        const Modifiers typed{key->shift, mods.ctrl, mods.alt};
        return KeyStroke{key->scan, false, bios_code(key->scan, typed), mods};
    }
    return KeyStroke{0, false, *b, mods};
}

KeyStroke named_stroke(NamedKey key, Modifiers mods) {
    // Done before bios_code(), so that back-tab gets the word of Shift+Tab.
    mods.shift = mods.shift || key.shift;
    return KeyStroke{key.scan, key.extended, bios_code(key.scan, mods), mods};
}

}  // namespace pickwell::console::terminal
