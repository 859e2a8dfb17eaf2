// The kitty keyboard protocol: press, repeat and release reports, modifier keys alone (so ALT
// pressed alone gives real make and break events), text and Ctrl-C / Ctrl-Z.
#include <gtest/gtest.h>

#include "tests/terminal_input/decoding.h"

namespace pickwell::console::terminal::testing {
namespace {

// The reply to the flags query of a terminal that has press, repeat and release reporting on.
const std::string kFlagsReply = "\x1B[?27u";
const DecodedInput kFlags = TerminalReply{TerminalReply::Kind::kitty_keyboard_flags, 27};

TEST(KittyKeyboard, ReportsWithEventTypes) {
    const std::vector<Case> cases{
        {"Left Alt press, repeat, release",
         "\x1B[57443;3u\x1B[57443;3:2u\x1B[57443;1:3u",
         {make(0x38, 0), make(0x38, 0), release(0x38)}},
        {"Right Alt press, release",
         "\x1B[57449;3u\x1B[57449;1:3u",
         {make(0x38, 0, true), release(0x38, true)}},
        {"Left Shift", "\x1B[57441;2u\x1B[57441;1:3u", {make(0x2A, 0), release(0x2A)}},
        {"Right Shift", "\x1B[57447;2u\x1B[57447;1:3u", {make(0x36, 0), release(0x36)}},
        {"Left Ctrl", "\x1B[57442;5u\x1B[57442;1:3u", {make(0x1D, 0), release(0x1D)}},
        {"Right Ctrl", "\x1B[57448;5u\x1B[57448;1:3u", {make(0x1D, 0, true), release(0x1D, true)}},
        {"a press, repeat, release",
         "\x1B[97u\x1B[97;1:2u\x1B[97;1:3u",
         {make(0x1E, 0x1E61), make(0x1E, 0x1E61), release(0x1E)}},
        {"Shift+a with its text", "\x1B[97;2;65u",
         held_with({.shift = true}, {make(0x1E, 0x1E41)})},
        {"Shift+a with the shifted key", "\x1B[97:65;2u",
         held_with({.shift = true}, {make(0x1E, 0x1E41)})},
        {"Shift+a, neither", "\x1B[97;2u", held_with({.shift = true}, {make(0x1E, 0x1E41)})},
        {"Shift+2 on a layout that types a quote", "\x1B[50;2;34u",
         held_with({.shift = true}, {make(0x03, 0x0322)})},
        {"e acute key", "\x1B[233;;233u\x1B[233;1:3u", {make(0, 130), release(0)}},
        {"a Cyrillic key in the place of F",
         "\x1B[1078::102;;1078u",
         {KeyEvent{0x21, false, false, 0, U'ж'}}},
        {"a text of e and a combining acute",
         "\x1B[101;;101:769u",
         {make(0x12, 0x1265), KeyEvent{0, false, false, 0, 0x301}, release(0)}},
        {"Alt+a with ALT reported",
         "\x1B[57443;3u\x1B[97;3u\x1B[97;3:3u\x1B[57443;1:3u",
         {make(0x38, 0), make(0x1E, 0x1E00), release(0x1E), release(0x38)}},
        {"Alt+a without ALT reported", "\x1B[97;3u\x1B[97;3:3u",
         with_alt({make(0x1E, 0x1E00), release(0x1E)})},
        {"Ctrl+a", "\x1B[97;5u", held_with({.ctrl = true}, {make(0x1E, 0x1E01)})},
        {"Enter", "\x1B[13u\x1B[13;1:3u", {make(0x1C, 0x1C0D), release(0x1C)}},
        {"Esc", "\x1B[27u", {make(0x01, 0x011B)}},
        {"Backspace", "\x1B[127u", {make(0x0E, 0x0E08)}},
        {"Tab", "\x1B[9u", {make(0x0F, 0x0F09)}},
        {"keypad Enter", "\x1B[57414u", {make(0x1C, 0x1C0D, true)}},
        {"keypad 5 with text", "\x1B[57404;;53u", {make(0x06, 0x0635)}},
        {"Up press, release", "\x1B[A\x1B[1;1:3A", {make(0x48, 0x4800), release(0x48)}},
        {"Ctrl+Up", "\x1B[1;5A", held_with({.ctrl = true}, {make(0x48, 0x8D00)})},
        {"F5 repeat", "\x1B[15;1:2~", {make(0x3F, 0x3F00)}},
        {"Delete release", "\x1B[3;1:3~", {release(0x53)}},
        {"media key", "\x1B[57428u", {}},
        {"F13", "\x1B[57376u", {}},
    };
    expect_cases(cases, alt_reported(), kFlagsReply, {kFlags});
}

TEST(KittyKeyboard, CtrlCAndCtrlZAreControlRequests) {
    const std::vector<Case> cases{
        {"Ctrl+C press and release", "\x1B[99;5u\x1B[99;5:3u", {ControlRequest::interrupt}},
        {"Ctrl+Shift+C", "\x1B[99;6u", {ControlRequest::interrupt}},
        {"Ctrl+C held", "\x1B[99;5u\x1B[99;5:2u", {ControlRequest::interrupt}},
        {"Ctrl+Z", "\x1B[122;5u", {ControlRequest::suspend}},
        {"Ctrl+C on a Cyrillic layout", "\x1B[1089::99;5u", {ControlRequest::interrupt}},
        {"xterm modifyOtherKeys", "\x1B[27;5;99~", {ControlRequest::interrupt}},
        {"plain c is a key", "\x1B[99u", {make(0x2E, 0x2E63)}},
    };
    expect_cases(cases, alt_reported(), kFlagsReply, {kFlags});
}

// Before the terminal has shown that it reports releases, a press is a whole keystroke; the
// first release report settles it.
TEST(KittyKeyboard, PressIsAKeystrokeUntilReleasesAreSeen) {
    EXPECT_EQ(decode("\x1B[57443;3u\x1B[57443;1:3u\x1B[57443;3u", alt_reported()),
              (Events{make(0x38, 0), release(0x38), release(0x38), make(0x38, 0)}));
    EXPECT_EQ(decode("\x1B[97u\x1B[97u"), join({tap(0x1E, 0x1E61), tap(0x1E, 0x1E61)}));
}

}  // namespace
}  // namespace pickwell::console::terminal::testing
