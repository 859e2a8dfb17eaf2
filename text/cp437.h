// Code page 437, the character set of the PC's text screen, and its Unicode glyphs.
#pragma once

#include <cstdint>
#include <optional>

namespace pickwell::text {

// The glyph that the PC shows for byte `b`, the control range included (27 is U+2190 '←',
// 16 is U+25BA '►'); never a control code point. Byte 0 shows as a blank, U+0020.
char32_t cp437_to_unicode(std::uint8_t b);

// The byte whose glyph is `c`: the inverse of cp437_to_unicode for every byte but 0, whose
// blank glyph is the space's (so U+0020 gives 32). Characters the code page lacks, and the
// control code points themselves, have no byte.
std::optional<std::uint8_t> unicode_to_cp437(char32_t c);

}  // namespace pickwell::text
