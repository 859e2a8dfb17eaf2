#include "hosts/terminal/keyboard_probe.h"

#include <gtest/gtest.h>

namespace pickwell::console::terminal {
namespace {

using Kind = TerminalReply::Kind;

const TerminalReply kKitty{Kind::kitty_keyboard_flags, 0, 0};
const TerminalReply kAttributes{Kind::device_attributes, 62, 0};
const TerminalReply kWin32Known{Kind::mode_report, 9001, 2};
const TerminalReply kWin32Unknown{Kind::mode_report, 9001, 0};
const TerminalReply kOtherMode{Kind::mode_report, 2004, 2};
const TerminalReply kCursor{Kind::cursor_position, 1, 1};

struct ProbeCase {
    std::string name;
    std::vector<TerminalReply> replies;
    std::vector<std::optional<KeyboardProtocol>> decisions;
    bool awaiting_after;
};

class Probe : public testing::TestWithParam<ProbeCase> {};

TEST_P(Probe, DecidesFromTheReplies) {
    KeyboardProbe probe;
    EXPECT_TRUE(probe.awaiting_answer());
    std::vector<std::optional<KeyboardProtocol>> decisions;
    for (const TerminalReply& reply : GetParam().replies)
        decisions.push_back(probe.take(reply));
    EXPECT_EQ(decisions, GetParam().decisions);
    EXPECT_EQ(probe.awaiting_answer(), GetParam().awaiting_after);
}

constexpr auto kitty = KeyboardProtocol::kitty;
constexpr auto win32 = KeyboardProtocol::win32_input;
constexpr std::optional<KeyboardProtocol> none;

INSTANTIATE_TEST_SUITE_P(
    Replies, Probe,
    testing::Values(
        ProbeCase{"kitty_at_once", {kKitty, kAttributes}, {kitty, none}, false},
        ProbeCase{"legacy", {kAttributes}, {none}, false},
        ProbeCase{"win32_at_attributes", {kWin32Known, kAttributes}, {none, win32}, false},
        ProbeCase{"win32_unknown", {kWin32Unknown, kAttributes}, {none, none}, false},
        ProbeCase{"kitty_wins", {kKitty, kWin32Known, kAttributes}, {kitty, none, none}, false},
        ProbeCase{"other_mode", {kOtherMode, kAttributes}, {none, none}, false},
        ProbeCase{"silent_so_far", {kCursor}, {none}, true},
        // Replies after the answer were not asked for.
        ProbeCase{"late",
                  {kAttributes, kKitty, kWin32Known, kAttributes},
                  {none, none, none, none},
                  false},
        ProbeCase{"kitty_once", {kKitty, kKitty}, {kitty, none}, true}),
    [](const auto& info) { return info.param.name; });

TEST(Probe, SettledAwaitsAndDecidesNothing) {
    KeyboardProbe probe = KeyboardProbe::settled();
    EXPECT_FALSE(probe.awaiting_answer());
    EXPECT_EQ(probe.take(kKitty), std::nullopt);
    EXPECT_EQ(probe.take(kWin32Known), std::nullopt);
    EXPECT_EQ(probe.take(kAttributes), std::nullopt);
}

TEST(Probe, QueriesEndWithDeviceAttributes) {
    EXPECT_EQ(KeyboardProbe::queries(), "\x1b[?u\x1b[?9001$p\x1b[?1036$p\x1bP$q q\x1b\\\x1b[c");
}

TEST(Probe, TakesTheCursorStyleWhileAsking) {
    KeyboardProbe probe;
    EXPECT_EQ(probe.cursor_style({Kind::cursor_style, 2}), 2);
    EXPECT_EQ(probe.cursor_style(kOtherMode), std::nullopt);
    probe.take(kAttributes);
    EXPECT_EQ(probe.cursor_style({Kind::cursor_style, 2}), std::nullopt) << "not asked";
}

TEST(Probe, SwitchesMetaSendsEscapeOnOnlyWhereTheTerminalReportsItOff) {
    KeyboardProbe probe;
    EXPECT_TRUE(probe.meta_sends_escape_off({Kind::mode_report, 1036, 2}));
    for (const int state : {0, 1, 3, 4})
        EXPECT_FALSE(probe.meta_sends_escape_off({Kind::mode_report, 1036, state})) << state;
    EXPECT_FALSE(probe.meta_sends_escape_off(kOtherMode));
    probe.take(kAttributes);
    EXPECT_FALSE(probe.meta_sends_escape_off({Kind::mode_report, 1036, 2})) << "not asked";
}

}  // namespace
}  // namespace pickwell::console::terminal
