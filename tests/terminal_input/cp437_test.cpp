#include "text/cp437.h"
#include "hosts/terminal/ascii_stand_ins.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>

namespace pickwell::console::terminal {
namespace {

TEST(Cp437, GlyphsOfKnownBytes) {
    const std::vector<std::pair<std::uint8_t, char32_t>> cases{
        {0, U' '},   {1, U'☺'},   {16, U'►'},  {27, U'←'},  {31, U'▼'},       {'A', U'A'},
        {127, U'⌂'}, {128, U'Ç'}, {130, U'é'}, {176, U'░'}, {179, U'│'},      {196, U'─'},
        {201, U'╔'}, {219, U'█'}, {225, U'ß'}, {254, U'■'}, {255, U'\u00A0'},
    };
    for (const auto& [byte, glyph] : cases) {
        SCOPED_TRACE(int{byte});
        EXPECT_EQ(text::cp437_to_unicode(byte), glyph);
    }
}

TEST(Cp437, NoGlyphIsAControlCode) {
    for (int b = 0; b < 256; ++b) {
        const char32_t c = text::cp437_to_unicode(static_cast<std::uint8_t>(b));
        EXPECT_FALSE(c < 0x20 || (c >= 0x7F && c < 0xA0)) << b;
    }
}

TEST(Cp437, UnicodeMapsBackToEveryByteButZero) {
    std::set<char32_t> glyphs;
    for (int b = 1; b < 256; ++b) {
        const auto byte = static_cast<std::uint8_t>(b);
        EXPECT_EQ(text::unicode_to_cp437(text::cp437_to_unicode(byte)), byte) << b;
        glyphs.insert(text::cp437_to_unicode(byte));
    }
    EXPECT_EQ(glyphs.size(), 255u);
    EXPECT_EQ(text::unicode_to_cp437(U' '), 32);
}

TEST(Cp437, CharactersOutsideTheCodePageHaveNoByte) {
    for (char32_t c : {U'€', U'\x1B', U'\0', U'\x7F', U'\x9B', U'あ', U'\U0001F600'})
        EXPECT_EQ(text::unicode_to_cp437(c), std::nullopt) << static_cast<std::uint32_t>(c);
}

TEST(Cp437, AsciiStandInsArePrintable) {
    for (int b = 0; b < 256; ++b) {
        const char c = ascii_stand_in(static_cast<std::uint8_t>(b));
        EXPECT_TRUE(c >= 0x20 && c < 0x7F) << b;
        if (b >= 0x20 && b < 0x7F) {
            EXPECT_EQ(c, b);
        }
    }
}

TEST(Cp437, AsciiStandInsOfLines) {
    const std::vector<std::pair<std::uint8_t, char>> cases{
        {179, '|'}, {186, '|'}, {196, '-'}, {205, '='}, {218, '+'}, {201, '+'},
        {197, '+'}, {188, '+'}, {219, '#'}, {16, '>'},  {17, '<'},  {130, 'e'},
    };
    for (const auto& [byte, stand_in] : cases)
        EXPECT_EQ(ascii_stand_in(byte), stand_in) << int{byte};
}

}  // namespace
}  // namespace pickwell::console::terminal
