/*
 * Works out each byte's glyph, blankness and length once, at construction, so that lookups only
 * index arrays.
 */
#include "hosts/terminal/glyph_table.h"

#include "hosts/terminal/ascii_stand_ins.h"
#include "text/cp437.h"
#include "text/utf8.h"

namespace pickwell::console::terminal {

GlyphTable::GlyphTable(bool utf8) : utf8_(utf8) {
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<std::uint8_t>(b);
        if (utf8) {
            const char32_t glyph = text::cp437_to_unicode(byte);
            glyphs_[byte] = text::printable(glyph) ? text::utf8_encode(glyph) : " ";
        } else {
            const char stand_in = ascii_stand_in(byte);
            glyphs_[byte] = text::printable(static_cast<unsigned char>(stand_in)) ? stand_in : ' ';
        }
        // Tested after the substitution, so a byte without a printable glyph counts as blank too.
        blank_[byte] = glyphs_[byte] == " ";
        // Bytes, not columns: U+2588 takes 3 in UTF-8.
        sizes_[byte] = static_cast<std::uint8_t>(glyphs_[byte].size());
    }
}

}  // namespace pickwell::console::terminal
