#include "console/host/terminal/glyph_table.h"

#include "console/host/terminal/cp437.h"

namespace console::terminal {
namespace {

bool is_control(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0);
}

}  // namespace

std::string utf8_encode(char32_t c) {
    std::string out;
    const auto byte = [&out](char32_t v) { out += static_cast<char>(v); };
    if (c < 0x80) {
        byte(c);
    } else if (c < 0x800) {
        byte(0xC0 | (c >> 6));
        byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        byte(0xE0 | (c >> 12));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    } else {
        byte(0xF0 | (c >> 18));
        byte(0x80 | ((c >> 12) & 0x3F));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    }
    return out;
}

GlyphTable::GlyphTable(bool utf8) {
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<std::uint8_t>(b);
        if (utf8) {
            const char32_t glyph = cp437_to_unicode(byte);
            glyphs_[byte] = is_control(glyph) ? " " : utf8_encode(glyph);
        } else {
            const char stand_in = ascii_stand_in(byte);
            glyphs_[byte] = is_control(static_cast<unsigned char>(stand_in)) ? ' ' : stand_in;
        }
    }
}

}  // namespace console::terminal
