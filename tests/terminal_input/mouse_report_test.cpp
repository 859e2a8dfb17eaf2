// SGR and X10 mouse reports become mouse events in driver units (8 per cell) with the buttons
// held and the wheel's steps, clamped to the 80x25 screen. Buttons go down and up with press and
// release reports only.
#include <gtest/gtest.h>

#include "tests/terminal_input/decoding.h"

namespace pickwell::console::terminal::testing {
namespace {

TEST(MouseReports, ButtonsAndPositions) {
    const std::vector<Case> cases{
        {"left press at the top left", "\x1B[<0;1;1M", {MouseEvent{0, 0, 1}}},
        {"left press and release",
         "\x1B[<0;10;5M\x1B[<0;10;5m",
         {MouseEvent{72, 32, 1}, MouseEvent{72, 32, 0}}},
        {"right button is bit 1", "\x1B[<2;3;4M", {MouseEvent{16, 24, 2}}},
        {"middle button is bit 2", "\x1B[<1;3;4M", {MouseEvent{16, 24, 4}}},
        {"left and right held, left released",
         "\x1B[<0;1;1M\x1B[<2;1;1M\x1B[<0;1;1m",
         {MouseEvent{0, 0, 1}, MouseEvent{0, 0, 3}, MouseEvent{0, 0, 2}}},
        {"drag with the left button",
         "\x1B[<0;1;1M\x1B[<32;5;6M",
         {MouseEvent{0, 0, 1}, MouseEvent{32, 40, 1}}},
        {"motion without a button", "\x1B[<35;6;7M", {MouseEvent{40, 48, 0}}},
        {"shift and ctrl bits ignored", "\x1B[<20;2;2M", {MouseEvent{8, 8, 1}}},
        {"wheel up and down as steps",
         "\x1B[<64;5;5M\x1B[<65;5;5M",
         {MouseEvent{32, 32, 0, -1}, MouseEvent{32, 32, 0, 1}}},
        {"wheel with the left button held",
         "\x1B[<0;1;1M\x1B[<65;2;1M",
         {MouseEvent{0, 0, 1}, MouseEvent{8, 0, 1, 1}}},
        {"sideways wheel dropped", "\x1B[<66;5;5M\x1B[<67;5;5M", {}},
        {"extra buttons dropped", "\x1B[<128;5;5M", {}},
        {"X10 press and release", "\x1B[M !!\x1B[M#!!", {MouseEvent{0, 0, 1}, MouseEvent{0, 0, 0}}},
        {"X10 right press", "\x1B[M\"+*", {MouseEvent{80, 72, 2}}},
        {"X10 with a control byte", "\x1B[M \x01!", {}},
    };
    expect_cases(cases);
}

// rxvt-unicode reports plain motion after a click as motion with the left button held.
TEST(MouseReports, MotionCannotPutAButtonDown) {
    const std::vector<Case> cases{
        {"motion claiming the left button after its release",
         "\x1B[<0;1;1M\x1B[<0;1;1m\x1B[<32;5;6M",
         {MouseEvent{0, 0, 1}, MouseEvent{0, 0, 0}, MouseEvent{32, 40, 0}}},
        {"motion claiming the left button before any press",
         "\x1B[<32;5;6M",
         {MouseEvent{32, 40, 0}}},
        {"motion claiming the right button while the left is held",
         "\x1B[<0;1;1M\x1B[<34;2;2M",
         {MouseEvent{0, 0, 1}, MouseEvent{8, 8, 1}}},
        {"motion claiming no button while the left is held",
         "\x1B[<0;1;1M\x1B[<35;2;2M",
         {MouseEvent{0, 0, 1}, MouseEvent{8, 8, 1}}},
        {"X10 motion claiming the left button after its release",
         "\x1B[M !!\x1B[M#!!\x1B[M@%%",
         {MouseEvent{0, 0, 1}, MouseEvent{0, 0, 0}, MouseEvent{32, 32, 0}}},
    };
    expect_cases(cases);
}

TEST(MouseReports, PositionsAreClampedToTheScreen) {
    const std::vector<Case> cases{
        {"zero", "\x1B[<0;0;0M", {MouseEvent{0, 0, 1}}},
        // The largest screen, the terminal-sized one of 255x255, bounds them; the host maps
        // them onto the screen it shows.
        {"within the largest", "\x1B[<0;200;60M", {MouseEvent{1592, 472, 1}}},
        {"one past the corner", "\x1B[<0;256;256M", {MouseEvent{2032, 2032, 1}}},
        {"huge", "\x1B[<0;99999999999999999999;4294967297M", {MouseEvent{2032, 2032, 1}}},
        {"X10 at its limit", "\x1B[M \xFF\xFF", {MouseEvent{1776, 1776, 1}}},
        {"negative is malformed", "\x1B[<0;-5;3Ma", tap(0x1E, 0x1E61)},
        {"missing row", "\x1B[<0;5Ma", tap(0x1E, 0x1E61)},
    };
    expect_cases(cases);
}

}  // namespace
}  // namespace pickwell::console::terminal::testing
