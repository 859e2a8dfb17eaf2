// What F10 gives under each F10 policy, in every encoding a terminal sends it in: the F10 key,
// or a tap of ALT (its press the ALT make, its release the ALT break).
#include <gtest/gtest.h>

#include "tests/terminal_input/decoding.h"

namespace pickwell::console::terminal::testing {
namespace {

const Events kF10 = tap(0x44, 0x4400);
const Events kAltTap{make(0x38, 0), release(0x38)};

// F10 pressed and released, with whatever the encoding gives before it.
struct Encoding {
    const char* name;
    std::string bytes;
    Events before;
};

const std::vector<Encoding> kEncodings{
    {"xterm", "\x1B[21~", {}},
    {"kitty press and release",
     "\x1B[?27u\x1B[21~\x1B[21;1:3~",
     {TerminalReply{TerminalReply::Kind::kitty_keyboard_flags, 27}}},
    {"win32-input-mode down and up", "\x1B[121;68;0;1;0;1_\x1B[121;68;0;0;0;1_", {}},
};

TEST(F10Policy, DecidesWhetherF10IsTheKeyOrATapOfAlt) {
    struct Row {
        F10Policy policy;
        bool alt_alone_reported;
        const Events& expected;
    };
    const std::vector<Row> rows{
        {F10Policy::key, false, kF10},
        {F10Policy::key, true, kF10},
        {F10Policy::alt_where_unseen, false, kAltTap},
        {F10Policy::alt_where_unseen, true, kF10},
        {F10Policy::alt_always, false, kAltTap},
        {F10Policy::alt_always, true, kAltTap},
    };
    for (const Row& row : rows) {
        DecoderOptions options;
        options.f10 = row.policy;
        options.alt_alone_reported = row.alt_alone_reported;
        for (const Encoding& encoding : kEncodings) {
            SCOPED_TRACE(std::string(encoding.name) + ", policy " +
                         std::to_string(static_cast<int>(row.policy)) +
                         (row.alt_alone_reported ? ", ALT alone reported" : ""));
            EXPECT_EQ(decode(encoding.bytes, options), join({encoding.before, row.expected}));
        }
    }
}

TEST(F10Policy, OnlyAnUnmodifiedF10StandsInForAlt) {
    DecoderOptions always;
    always.f10 = F10Policy::alt_always;
    expect_cases(
        {
            {"Shift+F10", "\x1B[21;2~", held_with({.shift = true}, tap(0x44, 0x5D00))},
            {"Ctrl+F10", "\x1B[21;5~", held_with({.ctrl = true}, tap(0x44, 0x6700))},
            {"F9", "\x1B[20~", tap(0x43, 0x4300)},
        },
        always);
}

TEST(F10Policy, AProgramThatAsksNothingGetsTheF10Key) {
    EXPECT_EQ(decode("\x1B[21~"), kF10);
}

}  // namespace
}  // namespace pickwell::console::terminal::testing
