// A lone ESC is the Esc key after the ESC timeout of silence; a key within that time is typed
// with ALT; a started sequence gets the longer sequence timeout. Time is passed in, never slept.
#include <gtest/gtest.h>

#include "tests/terminal_input/decoding.h"

namespace pickwell::console::terminal::testing {
namespace {

const Events kEsc = tap(0x01, 0x011B);
const Events kAltA = with_alt(tap(0x1E, 0x1E00));
const Events kA = tap(0x1E, 0x1E61);
const Events kUp = tap(0x48, 0x4800);

struct Case {
    const char* name;
    std::vector<Chunk> chunks;
    Events expected;
};

TEST(EscapeTiming, ByArrivalTimes) {
    const std::vector<Case> cases{
        {"a 39 ms after ESC is ALT+a", {{"\x1B", 0ms}, {"a", 39ms}}, kAltA},
        {"a 41 ms after ESC is Esc, a", {{"\x1B", 0ms}, {"a", 41ms}}, join({kEsc, kA})},
        {"a exactly at the timeout", {{"\x1B", 0ms}, {"a", 40ms}}, join({kEsc, kA})},
        {"a sequence completed after 100 ms", {{"\x1B[", 0ms}, {"A", 100ms}}, kUp},
        {"a sequence completed in three parts",
         {{"\x1B", 0ms}, {"[1;", 30ms}, {"5A", 170ms}},
         tap(0x48, 0x8D00)},
        {"a sequence left unfinished is dropped", {{"\x1B[1;5", 0ms}, {"a", 200ms}}, kA},
        {"ESC [ left alone is ALT+[",
         {{"\x1B[", 0ms}, {"a", 200ms}},
         join({with_alt(tap(0x1A, 0x1A00)), kA})},
        {"a UTF-8 character in two parts", {{"\xC3", 0ms}, {"\xA9", 100ms}}, tap(0, 130)},
        {"half a UTF-8 character is dropped", {{"\xC3", 0ms}, {"a", 200ms}}, kA},
        {"two ESCs apart", {{"\x1B", 0ms}, {"\x1B", 50ms}}, join({kEsc, kEsc})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decode(c.chunks, alt_reported()), c.expected);
    }
}

TEST(EscapeTiming, LoneEscResolvesAtItsDeadline) {
    InputDecoder decoder;
    Events out;
    EXPECT_EQ(decoder.deadline(), std::nullopt);
    const std::uint8_t esc[] = {0x1B};
    decoder.feed(esc, kStart, out);
    EXPECT_TRUE(out.empty());
    ASSERT_EQ(decoder.deadline(), kStart + 40ms);
    decoder.expire(kStart + 39ms, out);
    EXPECT_TRUE(out.empty());
    decoder.expire(kStart + 41ms, out);
    EXPECT_EQ(out, kEsc);
    EXPECT_EQ(decoder.deadline(), std::nullopt);
}

TEST(EscapeTiming, StartedSequenceGetsTheLongerDeadline) {
    InputDecoder decoder;
    Events out;
    const std::uint8_t start[] = {0x1B, '['};
    decoder.feed(start, kStart, out);
    EXPECT_EQ(decoder.deadline(), kStart + 150ms);
}

TEST(EscapeTiming, TimeoutIsAnOption) {
    DecoderOptions quick;
    quick.esc_timeout = 10ms;
    EXPECT_EQ(decode({{"\x1B", 0ms}, {"a", 11ms}}, quick), join({kEsc, kA}));
    EXPECT_EQ(decode({{"\x1B", 0ms}, {"a", 9ms}}, quick), kAltA);
}

}  // namespace
}  // namespace pickwell::console::terminal::testing
