// win32-input-mode reports carry the real scan code, the character and key up as well as key
// down: CSI Vk ; Sc ; Uc ; Kd ; Cs ; Rc _.
#include <gtest/gtest.h>

#include "tests/terminal_input/decoding.h"

namespace pickwell::console::terminal::testing {
namespace {

TEST(Win32Input, KeyDownAndUp) {
    const std::vector<Case> cases{
        {"a down and up",
         "\x1B[65;30;97;1;0;1_\x1B[65;30;97;0;0;1_",
         {make(0x1E, 0x1E61), release(0x1E)}},
        {"Left Alt alone",
         "\x1B[18;56;0;1;2;1_\x1B[18;56;0;0;0;1_",
         {make(0x38, 0), release(0x38)}},
        {"Right Alt alone",
         "\x1B[18;56;0;1;257;1_\x1B[18;56;0;0;256;1_",
         {make(0x38, 0, true), release(0x38, true)}},
        {"Alt+a with ALT held",
         "\x1B[18;56;0;1;2;1_\x1B[65;30;97;1;2;1_",
         {make(0x38, 0), make(0x1E, 0x1E00)}},
        {"Shift+a", "\x1B[65;30;65;1;16;1_", held_with({.shift = true}, {make(0x1E, 0x1E41)})},
        {"Ctrl+a", "\x1B[65;30;1;1;8;1_", held_with({.ctrl = true}, {make(0x1E, 0x1E01)})},
        {"Up, an extended key", "\x1B[38;72;0;1;256;1_", {make(0x48, 0x4800, true)}},
        {"Enter", "\x1B[13;28;13;1;0;1_", {make(0x1C, 0x1C0D)}},
        {"AltGr+q types @", "\x1B[81;16;64;1;9;1_", {make(0x10, 0x1040)}},
        {"repeat count",
         "\x1B[65;30;97;1;0;3_",
         {make(0x1E, 0x1E61), make(0x1E, 0x1E61), make(0x1E, 0x1E61)}},
        {"a character without a key", "\x1B[0;0;233;1;0;1_", {make(0, 130)}},
        {"a CJK character without a key",
         "\x1B[0;0;27979;1;0;1_",
         {KeyEvent{0, false, false, 0, U'测'}}},
        {"a Cyrillic key in the place of F",
         "\x1B[70;33;1078;1;0;1_",
         {KeyEvent{0x21, false, false, 0, U'ж'}}},
        {"a scan code out of range", "\x1B[0;300;0;1;0;1_", {}},
        {"Ctrl+C", "\x1B[67;46;3;1;8;1_\x1B[67;46;3;0;8;1_", {ControlRequest::interrupt}},
        {"Ctrl+Z", "\x1B[90;44;26;1;4;1_", {ControlRequest::suspend}},
    };
    expect_cases(cases, alt_reported());
}

TEST(Win32Input, HugeRepeatCountIsBounded) {
    const Events out = decode("\x1B[65;30;97;1;0;99999999_", alt_reported());
    EXPECT_EQ(out.size(), 32u);
    EXPECT_EQ(out.front(), DecodedInput{make(0x1E, 0x1E61)});
}

}  // namespace
}  // namespace pickwell::console::terminal::testing
