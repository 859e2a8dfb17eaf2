// The bytes that show each code page 437 character on the terminal: its Unicode glyph in UTF-8,
// or a printable ASCII stand-in where the locale is not UTF-8. No entry contains a control code,
// so video memory can never move the cursor or start an escape sequence.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pickwell::console::terminal {

class GlyphTable {
  public:
    explicit GlyphTable(bool utf8);
    std::string_view operator[](std::uint8_t b) const { return glyphs_[b]; }
    // Whether the character shows as a blank, which an erase can give.
    bool blank(std::uint8_t b) const { return blank_[b]; }
    std::size_t size(std::uint8_t b) const { return sizes_[b]; }
    // Whether the terminal is sent UTF-8.
    bool utf8() const { return utf8_; }

  private:
    bool utf8_;
    std::array<std::string, 256> glyphs_;
    std::array<bool, 256> blank_{};
    std::array<std::uint8_t, 256> sizes_{};
};

}  // namespace pickwell::console::terminal
