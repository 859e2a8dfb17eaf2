/*
 * Picks a parser by the font's magic bytes; both parsers yield the same form, a view of the
 * bitmaps and a list of characters for each glyph. cp437_font then looks up each byte's character
 * in those lists and copies the glyph's rows out. The bitmaps stay a view into the caller's bytes
 * while parsing, but the result owns its copy. A failed check throws FontError, so no partly
 * filled font is returned.
 */
#include "hosts/web/psf_font.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "text/cp437.h"
#include "text/utf8.h"

namespace pickwell::console::web {
namespace {

// Each glyph's bitmap and the characters its Unicode table entry gives it.
struct PsfGlyphs {
    std::span<const std::uint8_t> bitmaps;
    // Parallel to the bitmaps: entry g belongs to the 16 bytes at g * 16, and stays in place even
    // when it is empty.
    std::vector<std::vector<char32_t>> chars;
};

// The top byte is widened first, since 0x80 or more shifted by 24 does not fit a signed int. Bytes
// 72 B5 4A 86 give 0x864AB572. The caller ensures that four bytes exist at `at`.
std::uint32_t le32(std::span<const std::uint8_t> b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

void need(bool ok, const char* what) {
    if (!ok) throw FontError(what);
}

std::span<const std::uint8_t> bitmaps_at(std::span<const std::uint8_t> psf, std::size_t offset,
                                         std::size_t count, std::size_t glyph_size) {
    need(glyph_size == kGlyphHeight, "the font's glyphs are not 8x16");
    // At least 256 glyphs, because cp437_font falls back to the glyph numbered like the byte, up
    // to 255.
    need(count >= 256 && offset + count * glyph_size <= psf.size(), "the font is cut short");
    return psf.subspan(offset, count * glyph_size);
}

// Version 1: a 4-byte header; the table has 16-bit entries, FFFE starts the sequences that
// end a glyph's entry, FFFF ends it.
PsfGlyphs read_psf1(std::span<const std::uint8_t> psf) {
    const std::uint8_t mode = psf[2];
    need((mode & 0x02) != 0, "the font has no Unicode table");
    const std::size_t count = (mode & 0x01) != 0 ? 512 : 256;
    PsfGlyphs glyphs{bitmaps_at(psf, 4, count, psf[3]), {}};
    // The table follows the bitmaps directly: with 256 glyphs it starts at 4 + 256 * 16 = 4100.
    std::size_t at = 4 + glyphs.bitmaps.size();
    for (std::size_t g = 0; g < count; ++g) {
        std::vector<char32_t>& chars = glyphs.chars.emplace_back();
        bool in_sequences = false;
        for (;; at += 2) {
            need(at + 1 < psf.size(), "the font's Unicode table is cut short");
            const std::uint16_t u = static_cast<std::uint16_t>(psf[at] | psf[at + 1] << 8);
            if (u == 0xFFFF) break;
            if (u == 0xFFFE) in_sequences = true;
            // Sequences combine several code points, so what follows FFFE is skipped up to the
            // glyph's FFFF.
            if (!in_sequences) chars.push_back(u);
        }
        // The break left `at` on the FFFF; this steps over it to the next glyph's entry.
        at += 2;
    }
    return glyphs;
}

// Version 2: a 32-byte header; the table has UTF-8, FE starts the sequences, FF ends an entry.
PsfGlyphs read_psf2(std::span<const std::uint8_t> psf) {
    need(psf.size() >= 32, "the font is cut short");
    const std::uint32_t header_size = le32(psf, 8), flags = le32(psf, 12), count = le32(psf, 16),
                        glyph_size = le32(psf, 20), height = le32(psf, 24), width = le32(psf, 28);
    need((flags & 0x01) != 0, "the font has no Unicode table");
    need(width == kGlyphWidth && height == kGlyphHeight, "the font's glyphs are not 8x16");
    PsfGlyphs glyphs{bitmaps_at(psf, header_size, count, glyph_size), {}};
    const std::string_view table(reinterpret_cast<const char*>(psf.data()), psf.size());
    std::size_t at = header_size + glyphs.bitmaps.size();
    for (std::size_t g = 0; g < count; ++g) {
        std::vector<char32_t>& chars = glyphs.chars.emplace_back();
        // Neither FF nor FE occurs in UTF-8, so a plain byte search cannot stop inside a
        // character.
        const std::size_t end = table.find('\xFF', at);
        need(end != std::string_view::npos, "the font's Unicode table is cut short");
        // An FE beyond `end` belongs to a later glyph, and npos is larger than `end`, so min()
        // handles both.
        const std::string_view entry = table.substr(at, std::min(table.find('\xFE', at), end) - at);
        for (std::size_t i = 0; i < entry.size();) {
            const text::Utf8Decoded d = text::utf8_decode(entry.substr(i));
            // A length of 0 would keep the loop at the same byte forever.
            need(d.length > 0, "the font's Unicode table is not UTF-8");
            chars.push_back(d.value);
            i += static_cast<std::size_t>(d.length);
        }
        at = end + 1;
    }
    return glyphs;
}

PsfGlyphs read_psf(std::span<const std::uint8_t> psf) {
    if (psf.size() >= 4 && psf[0] == 0x36 && psf[1] == 0x04) return read_psf1(psf);
    if (psf.size() >= 4 && le32(psf, 0) == 0x864AB572) return read_psf2(psf);
    throw FontError("not a PSF font");
}

}  // namespace

Cp437Font cp437_font(std::span<const std::uint8_t> psf) {
    const PsfGlyphs glyphs = read_psf(psf);
    Cp437Font font;
    for (int b = 0; b < 256; ++b) {
        const char32_t c = text::cp437_to_unicode(static_cast<std::uint8_t>(b));
        std::size_t glyph = static_cast<std::size_t>(b);
        // The first glyph that lists the character wins when several do.
        const auto it = std::find_if(glyphs.chars.begin(), glyphs.chars.end(), [c](const auto& cs) {
            return std::find(cs.begin(), cs.end(), c) != cs.end();
        });
        if (it != glyphs.chars.end())
            glyph = static_cast<std::size_t>(it - glyphs.chars.begin());
        else
            font.missing.push_back(static_cast<std::uint8_t>(b));
        std::memcpy(font.rows.data() + b * kGlyphHeight,
                    glyphs.bitmaps.data() + glyph * kGlyphHeight, kGlyphHeight);
    }
    return font;
}

}  // namespace pickwell::console::web
