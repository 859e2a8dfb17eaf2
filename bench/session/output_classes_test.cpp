#include "bench/session/output_classes.h"

#include <gtest/gtest.h>

namespace bench {
namespace {

TEST(ClassifyOutput, SortsEachSequenceByWhatItDoes) {
    const OutputClasses c = classify_output(
        "\x1b[?1049h"            // other: a mode
        "\x1b[10;30H"            // cursor: CUP
        "\x1b[30;47m"            // SGR
        "Opti\xe2\x94\x80n"      // text: ASCII and a three-byte glyph
        "\r\n\b\x1bM\x1b[5G"     // cursor: CR LF BS RI CHA
        "\x1b[K\x1b[2J\x1b[12X"  // erase: EL, ED, ECH
        "\x1b]0;t\a\x07"         // other: a title, a bell
    );
    EXPECT_EQ(c.other, 8u + 6u + 1u);
    EXPECT_EQ(c.erase, 3u + 4u + 5u);
    EXPECT_EQ(c.cursor, 8u + 3u + 2u + 4u);
    EXPECT_EQ(c.sgr, 8u);
    EXPECT_EQ(c.text, 8u);
    EXPECT_EQ(c.drawing(), 8u + 8u + 8u + 9u + 12u);
    EXPECT_EQ(c.total(), c.drawing() + c.other);
}

TEST(ClassifyOutput, CountsACutOffSequenceAsOther) {
    const OutputClasses c = classify_output("ab\x1b[12;3");
    EXPECT_EQ(c.text, 2u);
    EXPECT_EQ(c.other, 6u);
    EXPECT_EQ(c.cursor, 0u);
}

}  // namespace
}  // namespace bench
