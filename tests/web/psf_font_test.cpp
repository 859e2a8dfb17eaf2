// The page's glyphs from console fonts of both PSF versions: each code page 437 byte gets the
// glyph whose Unicode table entry has the byte's character, wherever the font keeps it.
#include "hosts/web/psf_font.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/cp437.h"
#include "text/utf8.h"

namespace {

namespace console = pickwell::console;
using console::web::cp437_font;
using console::web::FontError;
using Bytes = std::vector<std::uint8_t>;

// Glyph g's rows are all g; its table entry is the character of byte 255 - g (so the font keeps
// the code page backwards), except that `unlisted` is in no entry.
struct Spec {
    int version = 1;
    int height = 16;
    bool table = true;
    char32_t unlisted = 0;
};

void put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

Bytes font(const Spec& spec) {
    Bytes b;
    if (spec.version == 1) {
        b = {0x36, 0x04, static_cast<std::uint8_t>(spec.table ? 0x02 : 0x00),
             static_cast<std::uint8_t>(spec.height)};
    } else {
        b = {0x72, 0xB5, 0x4A, 0x86};
        for (const std::uint32_t v :
             {0u, 32u, spec.table ? 1u : 0u, 256u, static_cast<std::uint32_t>(spec.height),
              static_cast<std::uint32_t>(spec.height), 8u})
            put32(b, v);
    }
    for (int g = 0; g < 256; ++g)
        b.insert(b.end(), static_cast<std::size_t>(spec.height), g);
    for (int g = 0; g < 256 && spec.table; ++g) {
        const char32_t c = pickwell::text::cp437_to_unicode(static_cast<std::uint8_t>(255 - g));
        const bool listed = c != spec.unlisted;
        if (spec.version == 1) {
            if (listed)
                b.insert(b.end(),
                         {static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c >> 8)});
            b.insert(b.end(), {0xFE, 0xFF, 0x41, 0x00, 0xFF, 0xFF});  // a sequence, then the end
        } else {
            const std::string utf8 = listed ? pickwell::text::utf8_encode(c) : "";
            b.insert(b.end(), utf8.begin(), utf8.end());
            b.insert(b.end(), {0xFE, 'A', 0xFF});
        }
    }
    return b;
}

class PsfVersions : public testing::TestWithParam<int> {};

TEST_P(PsfVersions, FindEachBytesGlyphThroughTheUnicodeTable) {
    const auto result = cp437_font(font(Spec{GetParam()}));
    for (int b = 1; b < 256; ++b)
        for (int row = 0; row < 16; ++row)
            ASSERT_EQ(result.rows[static_cast<std::size_t>(b * 16 + row)], 255 - b) << b;
    EXPECT_EQ(result.rows[0], 255 - ' ') << "byte 0 shows as the blank";
    EXPECT_TRUE(result.missing.empty());
}

TEST_P(PsfVersions, KeepAGlyphTheTableLacksAtItsOwnPlace) {
    const auto result = cp437_font(font(Spec{GetParam(), 16, true, U'☺'}));
    EXPECT_EQ(result.missing, std::vector<std::uint8_t>{1});
    EXPECT_EQ(result.rows[16], 1);
    EXPECT_EQ(result.rows[32], 253);
}

TEST_P(PsfVersions, RefuseFontsThatDoNotFit) {
    EXPECT_THROW(cp437_font(font(Spec{GetParam(), 8})), FontError);
    EXPECT_THROW(cp437_font(font(Spec{GetParam(), 16, false})), FontError);
    Bytes cut = font(Spec{GetParam()});
    cut.resize(cut.size() - 3);
    EXPECT_THROW(cp437_font(cut), FontError);
    cut.resize(600);
    EXPECT_THROW(cp437_font(cut), FontError);
}

INSTANTIATE_TEST_SUITE_P(Both, PsfVersions, testing::Values(1, 2));

TEST(PsfFont, RefusesWhatIsNoPsf) {
    EXPECT_THROW(cp437_font(Bytes{'P', 'K', 3, 4, 0, 0, 0, 0}), FontError);
    EXPECT_THROW(cp437_font(Bytes{}), FontError);
}

}  // namespace
