// Whatever bytes arrive, each is decoded or dropped: malformed, truncated and overlong
// sequences, invalid UTF-8 and floods never crash, hang or desynchronise the decoder.
#include <gtest/gtest.h>

#include <random>

#include "tests/terminal_input/decoding.h"

namespace pickwell::console::terminal::testing {
namespace {

const Events kA = tap(0x1E, 0x1E61);
const Events kB = tap(0x30, 0x3062);
const Events kUp = tap(0x48, 0x4800);

TEST(HostileInput, MalformedSequencesAreDroppedAndWhatFollowsIsDecoded) {
    const std::vector<std::pair<std::string, Events>> cases{
        {"\x1B[99;99;99Xa", kA},  // unknown final byte
        {"\x1B[1 qa", kA},        // with an intermediate
        {"\x1B[1;2;3;4;5;6;7;8;9;10;11;12Aa",
         join({held_with({.shift = true}, kUp), kA})},  // more fields than kept: Shift
        {"\x1B[?1;2xa", kA},                            // unknown private sequence
        {"\x1B[1;\x03", {ControlRequest::interrupt}},   // a control byte cuts a sequence
        {"\x1B[1;\x1B[A", kUp},                         // so does ESC
        {"\x1BO1;\x1B[A", kUp},
        {"\x1B[[Za", kA},  // Linux console form, unknown key
        {"\x1B[<0;1;1;1;1Ma", join({{MouseEvent{0, 0, 1}}, kA})},  // extra fields ignored
        {"\x1B[<0:5;1;1Ma", join({{MouseEvent{0, 0, 1}}, kA})},
        {"\x1B[>97uz", tap(0x2C, 0x2C7A)},
        {"\x1B[1;2$ya", kA},
    };
    for (const auto& [bytes, expected] : cases) {
        SCOPED_TRACE(bytes.substr(1));
        EXPECT_EQ(decode(bytes, alt_reported()), expected);
    }
}

TEST(HostileInput, InvalidUtf8IsDropped) {
    const Events z = tap(0x2C, 0x2C7A);
    const std::vector<std::pair<std::string, Events>> cases{
        {"\xFFz", z},                                 // never a lead byte
        {"\x80z", z},                                 // a lone continuation
        {"\xC3(z", join({tap(0x0A, 0x0A28), z})},     // lead byte cut short by '('
        {"\xC0\xAFz", z},                             // overlong slash
        {"\xED\xA0\x80z", z},                         // surrogate
        {"\xF4\x90\x80\x80z", z},                     // beyond U+10FFFF
        {"\xE2\x82z", z},                             // truncated by an ASCII byte
        {"\x1B\xFFz", join({tap(0x01, 0x011B), z})},  // ESC then an invalid byte
    };
    for (const auto& [bytes, expected] : cases) {
        SCOPED_TRACE(::testing::PrintToString(bytes));
        EXPECT_EQ(decode(bytes, alt_reported()), expected);
    }
}

TEST(HostileInput, OverlongSequencesAreSwallowedWhole) {
    const std::vector<std::pair<const char*, std::string>> cases{
        {"control sequence", "\x1B[" + std::string(20000, '1') + "A"},
        {"control sequence of fields", "\x1B[" + std::string(20000, ';') + "~"},
        {"string ended by BEL", "\x1B]0;" + std::string(20000, 'x') + "\x07"},
        {"string ended by ST", "\x1BP1" + std::string(20000, 'x') + "\x1B\\"},
        {"SS3 parameters", "\x1BO" + std::string(20000, '1') + "P"},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(decode(bytes + "b"), kB);
        // The same, in small pieces that arrive close together.
        std::vector<Chunk> chunks;
        const std::string all = bytes + "b";
        for (std::size_t i = 0; i < all.size(); i += 7)
            chunks.push_back({all.substr(i, 7), 0ms});
        EXPECT_EQ(decode(chunks), kB);
    }
}

TEST(HostileInput, AnOverlongSequenceThatNeverEndsIsForgottenAfterSilence) {
    EXPECT_EQ(decode({{"\x1B[" + std::string(1000, '1'), 0ms}, {"b", kSilence}}), kB);
    EXPECT_EQ(decode({{"\x1B]0;" + std::string(1000, 'x'), 0ms}, {"b", kSilence}}), kB);
}

// Every sequence of the other suites, fed one byte at a time, decodes as when fed at once.
TEST(HostileInput, ByteAtATimeGivesTheSameEvents) {
    const std::vector<std::string> sequences{
        "\x1B[1;5A",
        "\x1BOP",
        "\x1B[[A",
        "\x1B[2$",
        "\x1B\x1B[A",
        "\x1B[57443;3u",
        "\x1B[97;2;65u",
        "\x1B[65;30;97;1;0;1_",
        "\x1B[<0;10;5M",
        "\x1B[M !!",
        "\x1B[?62;22c",
        "\xC3\xA9",
        "\x1B]11;rgb:0/0/0\x1B\\",
        "\033a",
        "\xE2\x94\x80",
    };
    for (const std::string& s : sequences) {
        SCOPED_TRACE(::testing::PrintToString(s));
        std::vector<Chunk> chunks;
        for (std::size_t i = 0; i < s.size(); ++i)
            chunks.push_back({s.substr(i, 1), 0ms});
        EXPECT_EQ(decode(chunks, alt_reported()), decode(s, alt_reported()));
    }
}

TEST(HostileInput, FloodIsDecodedCompletely) {
    std::string flood;
    for (int i = 0; i < 50000; ++i)
        flood += "\x1B[Aa";
    const Events out = decode(flood, alt_reported());
    ASSERT_EQ(out.size(), 200000u);
    EXPECT_EQ(out[199998], DecodedInput{make(0x1E, 0x1E61)});
}

bool valid(const DecodedInput& input) {
    if (const auto* key = std::get_if<KeyEvent>(&input)) return key->scan < 0x80;
    if (const auto* mouse = std::get_if<MouseEvent>(&input))
        return mouse->x >= 0 && mouse->x <= 2032 && mouse->y >= 0 && mouse->y <= 2032 &&
               mouse->x % 8 == 0 && mouse->y % 8 == 0 && mouse->buttons <= 7;
    return true;
}

// Random bytes, weighted towards ESC, '[', digits and ';', at random times.
TEST(HostileInput, RandomBytesGiveOnlyValidEvents) {
    std::mt19937 random(20261222);
    const std::string alphabet = "\x1B\x1B\x1B[[[O;;;:<?$~_uMm0123456789\x07\\\xC3\xA9\xE2\x80\xFF";
    for (int round = 0; round < 200; ++round) {
        InputDecoder decoder(
            DecoderOptions{round % 2 == 0, round % 3 == 0, static_cast<F10Policy>(round / 6 % 3)});
        Events out;
        Clock::time_point now = kStart;
        for (int chunk = 0; chunk < 50; ++chunk) {
            std::string bytes(random() % 40, '\0');
            for (char& c : bytes)
                c = random() % 4 ? alphabet[random() % alphabet.size()]
                                 : static_cast<char>(random());
            now += std::chrono::milliseconds(random() % 1200);
            decoder.feed(
                std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), now,
                out);
        }
        decoder.expire(now + kSilence, out);
        EXPECT_EQ(decoder.deadline(), std::nullopt);
        for (const DecodedInput& input : out)
            ASSERT_TRUE(valid(input)) << round;
    }
}

}  // namespace
}  // namespace pickwell::console::terminal::testing
