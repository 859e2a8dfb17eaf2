// The PC's glyphs from a Linux console font (PSF version 1 or 2, 8x16): the bitmaps of the 256
// code page 437 bytes, found through the font's Unicode table.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace pickwell::console::web {

inline constexpr int kGlyphWidth = 8;
inline constexpr int kGlyphHeight = 16;

struct Cp437Font {
    // 16 rows of each byte's glyph, in byte order; bit 7 of a row is its leftmost pixel.
    std::array<std::uint8_t, 256 * kGlyphHeight> rows{};
    // Bytes whose glyph the font lacks: they show as the font's glyph at their own position.
    std::vector<std::uint8_t> missing;
};

class FontError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads an uncompressed PSF font; throws FontError unless its glyphs are 8x16 and it has a
// Unicode table.
Cp437Font cp437_font(std::span<const std::uint8_t> psf);

}  // namespace pickwell::console::web
