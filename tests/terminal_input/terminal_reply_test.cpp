// The terminal's answers to the host's queries are reported as replies, never as keys.
#include <gtest/gtest.h>

#include "tests/terminal_input/decoding.h"

namespace pickwell::console::terminal::testing {
namespace {

using Kind = TerminalReply::Kind;

TEST(TerminalReplies, AreRecognised) {
    const std::vector<std::pair<std::string, Events>> cases{
        {"\x1B[?27u", {TerminalReply{Kind::kitty_keyboard_flags, 27}}},
        {"\x1B[?0u", {TerminalReply{Kind::kitty_keyboard_flags, 0}}},
        {"\x1B[?62;22c", {TerminalReply{Kind::device_attributes, 62}}},
        {"\x1B[?1;2c", {TerminalReply{Kind::device_attributes, 1}}},
        {"\x1B[?2026;2$y", {TerminalReply{Kind::mode_report, 2026, 2}}},
        {"\x1B[8;24;80t", {TerminalReply{Kind::text_area_size, 24, 80}}},
        {"\x1B[?5;10R", {TerminalReply{Kind::cursor_position, 5, 10}}},
        {"\x1B[5;10R", {TerminalReply{Kind::cursor_position, 5, 10}}},
        {"\x1BP1$r2 q\x1B\\", {TerminalReply{Kind::cursor_style, 2}}},
        {"\x1BP1$r0 q\x07", {TerminalReply{Kind::cursor_style, 0}}},
    };
    for (const auto& [bytes, expected] : cases) {
        SCOPED_TRACE(bytes.substr(1));
        EXPECT_EQ(decode(bytes), expected);
    }
}

// Replies the host never asks for give nothing at all, and what follows them is decoded.
TEST(TerminalReplies, OthersAreSwallowedWhole) {
    const std::vector<std::string> cases{
        "\x1B[>1;4000;0c",                   // secondary device attributes
        "\x1B]11;rgb:0000/0000/0000\x1B\\",  // background colour
        "\x1B]10;rgb:ffff/ffff/ffff\x07",    // foreground colour, BEL-terminated
        "\x1BP>|kitty(0.26.5)\x1B\\",        // terminal version
        "\x1BP1$r0;1m\x1B\\",                // status string of another setting
        "\x1BP0$r\x1B\\",                    // a status request the terminal does not know
        "\x1BP1$rx q\x1B\\",                 // a malformed cursor style
        "\x1B_Gi=1;OK\x1B\\",                // graphics reply
        "\x1B[I",                            // focus in
        "\x1B[O",                            // focus out
        "\x1B[200~",                         // start of a paste
    };
    for (const std::string& reply : cases) {
        SCOPED_TRACE(reply.substr(1));
        EXPECT_EQ(decode(reply + "a"), tap(0x1E, 0x1E61));
    }
}

}  // namespace
}  // namespace pickwell::console::terminal::testing
