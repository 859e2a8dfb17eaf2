#include "hosts/terminal/pen.h"

#include <gtest/gtest.h>

namespace pickwell::console::terminal {
namespace {

struct PenCase {
    std::optional<std::uint8_t> from;
    std::uint8_t to;
    std::string expected;
};

class PenChange : public testing::TestWithParam<PenCase> {};

TEST_P(PenChange, NamesOnlyWhatDiffers) {
    std::string out;
    append_pen_change(out, GetParam().from, GetParam().to);
    EXPECT_EQ(out, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Attributes, PenChange,
    testing::Values(
        // Unknown attributes are reset first, then both colours are given.
        PenCase{std::nullopt, 0x07, "\x1b[0;37;40m"},
        PenCase{std::nullopt, 0x9E, "\x1b[0;93;44;5m"}, PenCase{0x07, 0x07, ""},
        // BIOS colour order differs from ANSI order: blue 1 is ANSI 4, brown 6 is ANSI 3.
        PenCase{0x07, 0x01, "\x1b[34m"}, PenCase{0x07, 0x06, "\x1b[33m"},
        PenCase{0x07, 0x37, "\x1b[46m"}, PenCase{0x07, 0x47, "\x1b[41m"},
        // Bright foregrounds are 90-97, never bold.
        PenCase{0x07, 0x0F, "\x1b[97m"}, PenCase{0x07, 0x08, "\x1b[90m"},
        PenCase{0x07, 0x1F, "\x1b[97;44m"},
        // Blink on and off without a reset.
        PenCase{0x07, 0x87, "\x1b[5m"}, PenCase{0x87, 0x07, "\x1b[25m"},
        PenCase{0x8E, 0x1E, "\x1b[44;25m"}));

}  // namespace
}  // namespace pickwell::console::terminal
