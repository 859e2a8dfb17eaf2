// UTF-8 both ways: every scalar value survives a round trip, and malformed forms are refused
// with the number of bytes to drop.
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using pickwell::text::utf8_decode;
using pickwell::text::utf8_encode;

TEST(Utf8, ScalarValuesRoundTrip) {
    for (const char32_t c : {U'A', U'\x7F', U'\x80', U'é', U'\x7FF', U'\x800', U'←', U'\xFFFD',
                             U'\x10000', U'\x10FFFF'}) {
        const std::string bytes = utf8_encode(c);
        const auto decoded = utf8_decode(bytes);
        EXPECT_EQ(decoded.length, static_cast<int>(bytes.size())) << static_cast<unsigned>(c);
        EXPECT_EQ(decoded.value, c);
    }
}

struct Malformed {
    const char* name;
    std::string bytes;
    int length;  // 0: incomplete; -n: drop n bytes
};

class Utf8Malformed : public ::testing::TestWithParam<Malformed> {};

TEST_P(Utf8Malformed, IsRefused) {
    EXPECT_EQ(utf8_decode(GetParam().bytes).length, GetParam().length);
}

INSTANTIATE_TEST_SUITE_P(Cases, Utf8Malformed,
                         ::testing::Values(Malformed{"continuation_first", "\x80", -1},
                                           Malformed{"overlong_two_bytes", "\xC1\xBF", -1},
                                           Malformed{"overlong_three_bytes", "\xE0\x9F\xBF", -1},
                                           Malformed{"surrogate", "\xED\xA0\x80", -1},
                                           Malformed{"above_the_last_value", "\xF4\x90\x80\x80",
                                                     -1},
                                           Malformed{"bad_third_byte", "\xE2\x86\x41", -2},
                                           Malformed{"incomplete", "\xE2\x86", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
