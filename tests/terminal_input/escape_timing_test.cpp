// A lone ESC is the Esc key after the ESC timeout of silence; a key within that time is typed
// with ALT; a started sequence (ESC [, ESC O) gets the much longer sequence timeout, so a pause
// inside it does not turn it into keys. Time is passed in, never slept.
#include <gtest/gtest.h>

#include "tests/terminal_input/decoding.h"

namespace pickwell::console::terminal::testing {
namespace {

const Events kEsc = tap(0x01, 0x011B);
const Events kAltA = with_alt(tap(0x1E, 0x1E00));
const Events kA = tap(0x1E, 0x1E61);
const Events kUp = tap(0x48, 0x4800);
const Events kDown = tap(0x50, 0x5000);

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
         held_with({.ctrl = true}, tap(0x48, 0x8D00))},
        {"a sequence left unfinished is dropped", {{"\x1B[1;5", 0ms}, {"a", 1001ms}}, kA},
        {"ESC [ left alone is ALT+[",
         {{"\x1B[", 0ms}, {"a", 1001ms}},
         join({with_alt(tap(0x1A, 0x1A00)), kA})},
        {"ESC O left alone is ALT+O",
         {{"\x1BO", 0ms}, {"a", 1001ms}},
         join({with_alt(tap(0x18, 0x1800)), kA})},
        {"a UTF-8 character in two parts", {{"\xC3", 0ms}, {"\xA9", 100ms}}, tap(0, 130)},
        {"half a UTF-8 character is dropped", {{"\xC3", 0ms}, {"a", 200ms}}, kA},
        {"two ESCs apart", {{"\x1B", 0ms}, {"\x1B", 50ms}}, join({kEsc, kEsc})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decode(c.chunks, alt_reported()), c.expected);
    }
}

// Split after its introducer, a sequence is one key at every pause shorter than the sequence
// timeout; split right after ESC, it is not, since a lone ESC is the Esc key after 40 ms.
TEST(EscapeTiming, SequenceSplitByAPauseIsOneKey) {
    struct Split {
        const char* name;
        std::string first, rest;
        Events expected;
    };
    const std::vector<Split> splits{
        {"Down after ESC [", "\x1B[", "B", kDown},
        {"Up in application cursor mode after ESC O", "\x1BO", "A", kUp},
        {"Ctrl+Up inside its parameters", "\x1B[1;", "5A",
         held_with({.ctrl = true}, tap(0x48, 0x8D00))},
        {"a mouse report inside its parameters", "\x1B[<0;10;", "5M", {MouseEvent{72, 32, 1}}},
        {"F5 after ESC [", "\x1B[", "15~", tap(0x3F, 0x3F00)},
    };
    for (const Split& split : splits) {
        for (const auto gap : {50ms, 200ms, 800ms}) {
            SCOPED_TRACE(std::string(split.name) + " at " + std::to_string(gap.count()) + " ms");
            EXPECT_EQ(decode({{split.first, 0ms}, {split.rest, gap}}, alt_reported()),
                      split.expected);
        }
    }
    EXPECT_EQ(decode({{"\x1B", 0ms}, {"[B", 50ms}}, alt_reported()),
              join({kEsc, tap(0x1A, 0x1A5B), tap(0x30, 0x3042)}));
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
    for (const std::string start : {"\x1B[", "\x1BO", "\x1B[1;5"}) {
        SCOPED_TRACE(start.substr(1));
        InputDecoder decoder;
        Events out;
        decoder.feed(std::span(reinterpret_cast<const std::uint8_t*>(start.data()), start.size()),
                     kStart, out);
        EXPECT_TRUE(out.empty());
        EXPECT_EQ(decoder.deadline(), kStart + 1000ms);
        decoder.expire(kStart + 999ms, out);
        EXPECT_TRUE(out.empty());
    }
}

TEST(EscapeTiming, TimeoutIsAnOption) {
    DecoderOptions quick;
    quick.esc_timeout = 10ms;
    EXPECT_EQ(decode({{"\x1B", 0ms}, {"a", 11ms}}, quick), join({kEsc, kA}));
    EXPECT_EQ(decode({{"\x1B", 0ms}, {"a", 9ms}}, quick), kAltA);
}

}  // namespace
}  // namespace pickwell::console::terminal::testing
