#include "text/cp437.h"

#include <array>

namespace pickwell::text {
namespace {

// The glyphs of bytes 0-31 and 127; 32-126 are ASCII.
constexpr std::array<char32_t, 32> kLowGlyphs{
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
};
constexpr char32_t kGlyph127 = U'⌂';

// The glyphs of bytes 128-255.
constexpr std::array<char32_t, 128> kHighGlyphs{
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç',      U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä',
    U'Å', U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û',      U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥',
    U'₧', U'ƒ', U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ',      U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼',
    U'¡', U'«', U'»', U'░', U'▒', U'▓', U'│', U'┤',      U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗',
    U'╝', U'╜', U'╛', U'┐', U'└', U'┴', U'┬', U'├',      U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩',
    U'╦', U'╠', U'═', U'╬', U'╧', U'╨', U'╤', U'╥',      U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘',
    U'┌', U'█', U'▄', U'▌', U'▐', U'▀', U'α', U'ß',      U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ',
    U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩', U'≡',      U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈',
    U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0',
};

bool is_ascii_printable(std::uint32_t c) {
    return c >= 0x20 && c < 0x7F;
}

}  // namespace

char32_t cp437_to_unicode(std::uint8_t b) {
    if (b < 0x20) return kLowGlyphs[b];
    if (b == 0x7F) return kGlyph127;
    if (b < 0x80) return b;
    return kHighGlyphs[b - 0x80];
}

std::optional<std::uint8_t> unicode_to_cp437(char32_t c) {
    if (is_ascii_printable(c)) return static_cast<std::uint8_t>(c);
    if (c == kGlyph127) return 0x7F;
    for (std::size_t i = 1; i < kLowGlyphs.size(); ++i)
        if (kLowGlyphs[i] == c) return static_cast<std::uint8_t>(i);
    for (std::size_t i = 0; i < kHighGlyphs.size(); ++i)
        if (kHighGlyphs[i] == c) return static_cast<std::uint8_t>(0x80 + i);
    return std::nullopt;
}

}  // namespace pickwell::text
