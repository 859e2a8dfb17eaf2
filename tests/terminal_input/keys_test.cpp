// Keys in the encodings of xterm-compatible terminals, the Linux console, rxvt and PuTTY become
// the make and break of the PC key with the BIOS word of its modifier combination.
#include <gtest/gtest.h>

#include "tests/terminal_input/decoding.h"

namespace pickwell::console::terminal::testing {
namespace {

TEST(Keys, TextAndControlBytes) {
    expect_cases(
        {
            {"a", "a", tap(0x1E, 0x1E61)},
            {"A", "A", tap(0x1E, 0x1E41)},
            {"1 and !", "1!", join({tap(0x02, 0x0231), tap(0x02, 0x0221)})},
            {"space", " ", tap(0x39, 0x3920)},
            {"e acute (no US key)", "\xC3\xA9", tap(0, 130)},
            {"C cedilla", "\xC3\x87", tap(0, 128)},
            {"box line typed", "\xE2\x94\x80", tap(0, 196)},
            {"euro (no code page byte)", "\xE2\x82\xAC", typed_text(U'€')},
            {"glyph of a control byte", "\xE2\x86\x90", typed_text(U'←')},
            {"CJK", "测试", join({typed_text(U'测'), typed_text(U'试')})},
            {"emoji", "😀", typed_text(U'😀')},
            {"combining mark after its base", "e\u0301",
             join({tap(0x12, 0x1265), typed_text(0x301)})},
            {"C1 control", "\xC2\x85", {}},
            {"Enter", "\r", tap(0x1C, 0x1C0D)},
            {"Tab", "\t", tap(0x0F, 0x0F09)},
            {"Backspace as DEL", "\x7F", tap(0x0E, 0x0E08)},
            {"Backspace as BS", "\x08", tap(0x0E, 0x0E08)},
            {"Ctrl+A", "\x01", held_with({.ctrl = true}, tap(0x1E, 0x1E01))},
            {"Ctrl+J", "\x0A", held_with({.ctrl = true}, tap(0x24, 0x240A))},
            {"Ctrl+@", bytes("\0"), held_with({.ctrl = true}, tap(0x03, 0x0300))},
            {"Ctrl+backslash", "\x1C", held_with({.ctrl = true}, tap(0x2B, 0x2B1C))},
            {"Ctrl+C", "\x03", {ControlRequest::interrupt}},
            {"Ctrl+Z", "\x1A", {ControlRequest::suspend}},
            {"Esc alone", "\x1B", tap(0x01, 0x011B)},
        },
        alt_reported());
}

TEST(Keys, XtermCursorAndEditingKeys) {
    expect_cases(
        {
            {"Up", "\x1B[A", tap(0x48, 0x4800)},
            {"Down", "\x1B[B", tap(0x50, 0x5000)},
            {"Right", "\x1B[C", tap(0x4D, 0x4D00)},
            {"Left", "\x1B[D", tap(0x4B, 0x4B00)},
            {"Up, application mode", "\x1BOA", tap(0x48, 0x4800)},
            {"Left, application mode", "\x1BOD", tap(0x4B, 0x4B00)},
            {"Home", "\x1B[H", tap(0x47, 0x4700)},
            {"End", "\x1B[F", tap(0x4F, 0x4F00)},
            {"Home, application mode", "\x1BOH", tap(0x47, 0x4700)},
            {"Insert", "\x1B[2~", tap(0x52, 0x5200)},
            {"Delete", "\x1B[3~", tap(0x53, 0x5300)},
            {"PgUp", "\x1B[5~", tap(0x49, 0x4900)},
            {"PgDn", "\x1B[6~", tap(0x51, 0x5100)},
            {"Shift+Tab", "\x1B[Z", held_with({.shift = true}, tap(0x0F, 0x0F00))},
            {"keypad Enter", "\x1BOM", tap(0x1C, 0x1C0D, true)},
        },
        alt_reported());
}

TEST(Keys, XtermFunctionKeys) {
    expect_cases(
        {
            {"F1", "\x1BOP", tap(0x3B, 0x3B00)},
            {"F2", "\x1BOQ", tap(0x3C, 0x3C00)},
            {"F3", "\x1BOR", tap(0x3D, 0x3D00)},
            {"F4", "\x1BOS", tap(0x3E, 0x3E00)},
            {"F5", "\x1B[15~", tap(0x3F, 0x3F00)},
            {"F6", "\x1B[17~", tap(0x40, 0x4000)},
            {"F9", "\x1B[20~", tap(0x43, 0x4300)},
            {"F10", "\x1B[21~", tap(0x44, 0x4400)},
            {"F11", "\x1B[23~", tap(0x57, 0x8500)},
            {"F12", "\x1B[24~", tap(0x58, 0x8600)},
        },
        alt_reported());
}

TEST(Keys, XtermModifierParameters) {
    expect_cases(
        {
            {"Shift+Up", "\x1B[1;2A", held_with({.shift = true}, tap(0x48, 0x4800))},
            {"Ctrl+Up", "\x1B[1;5A", held_with({.ctrl = true}, tap(0x48, 0x8D00))},
            {"Alt+Up", "\x1B[1;3A", with_alt(tap(0x48, 0x9800))},
            {"Ctrl+Home", "\x1B[1;5H", held_with({.ctrl = true}, tap(0x47, 0x7700))},
            {"Ctrl+Delete", "\x1B[3;5~", held_with({.ctrl = true}, tap(0x53, 0x9300))},
            {"Alt+PgDn", "\x1B[6;3~", with_alt(tap(0x51, 0xA100))},
            {"Shift+F1", "\x1B[1;2P", held_with({.shift = true}, tap(0x3B, 0x5400))},
            {"Alt+F2", "\x1B[1;3Q", with_alt(tap(0x3C, 0x6900))},
            {"Ctrl+F3", "\x1B[1;5R", held_with({.ctrl = true}, tap(0x3D, 0x6000))},
            {"Ctrl+F5", "\x1B[15;5~", held_with({.ctrl = true}, tap(0x3F, 0x6200))},
            {"Shift+F10", "\x1B[21;2~", held_with({.shift = true}, tap(0x44, 0x5D00))},
            {"Shift+F12", "\x1B[24;2~", held_with({.shift = true}, tap(0x58, 0x8800))},
            {"Ctrl+Shift+Left", "\x1B[1;6D",
             held_with({.shift = true, .ctrl = true}, tap(0x4B, 0x7300))},
            {"SS3 with a modifier", "\x1BO5P", held_with({.ctrl = true}, tap(0x3B, 0x5E00))},
            {"modifyOtherKeys Ctrl+Enter", "\x1B[27;5;13~",
             held_with({.ctrl = true}, tap(0x1C, 0x1C0A))},
        },
        alt_reported());
}

// What tmux passes on with extended keys: CSI key;modifiers u (tmux 3.3, as measured with
// tmux 3.3a) or CSI 27;modifiers;key ~ (the xterm form, tmux 3.5's default), and ESC with the
// key for ALT with a key that has a legacy form.
TEST(Keys, TmuxExtendedKeys) {
    const Events kAltO = with_alt(tap(0x18, 0x1800));
    expect_cases(
        {
            {"Ctrl+Enter", "\x1B[13;5u", held_with({.ctrl = true}, tap(0x1C, 0x1C0A))},
            {"Ctrl+Enter, xterm form", "\x1B[27;5;13~",
             held_with({.ctrl = true}, tap(0x1C, 0x1C0A))},
            {"Ctrl+Shift+a", "\x1B[65;6u",
             held_with({.shift = true, .ctrl = true}, tap(0x1E, 0x1E01))},
            {"Ctrl+Shift+a, xterm form", "\x1B[27;6;65~",
             held_with({.shift = true, .ctrl = true}, tap(0x1E, 0x1E01))},
            {"Alt+o", "\x1B[111;3u", kAltO},
            {"Alt+o, xterm form", "\x1B[27;3;111~", kAltO},
            {"Alt+o, legacy form", "\x1Bo", kAltO},
            {"Ctrl+Alt+o", "\x1B\x0F", held_with({.ctrl = true, .alt = true}, tap(0x18, 0x1800))},
            {"Alt+Enter", "\x1B\r", with_alt(tap(0x1C, 0x1C00))},
            {"Ctrl+Tab", "\x1B[9;5u", held_with({.ctrl = true}, tap(0x0F, 0x9400))},
        },
        alt_reported());
}

TEST(Keys, LinuxConsole) {
    expect_cases(
        {
            {"F1", "\x1B[[A", tap(0x3B, 0x3B00)},
            {"F3", "\x1B[[C", tap(0x3D, 0x3D00)},
            {"F5", "\x1B[[E", tap(0x3F, 0x3F00)},
            {"Home", "\x1B[1~", tap(0x47, 0x4700)},
            {"End", "\x1B[4~", tap(0x4F, 0x4F00)},
            {"Shift+F3", "\x1B[25~", held_with({.shift = true}, tap(0x3D, 0x5600))},
            {"Shift+F10", "\x1B[34~", held_with({.shift = true}, tap(0x44, 0x5D00))},
        },
        alt_reported());
}

TEST(Keys, Rxvt) {
    expect_cases(
        {
            {"F1", "\x1B[11~", tap(0x3B, 0x3B00)},
            {"F4", "\x1B[14~", tap(0x3E, 0x3E00)},
            {"Home", "\x1B[7~", tap(0x47, 0x4700)},
            {"End", "\x1B[8~", tap(0x4F, 0x4F00)},
            {"Shift+Insert", "\x1B[2$", held_with({.shift = true}, tap(0x52, 0x5200))},
            {"Ctrl+F1", "\x1B[11^", held_with({.ctrl = true}, tap(0x3B, 0x5E00))},
            {"Ctrl+PgUp", "\x1B[5^", held_with({.ctrl = true}, tap(0x49, 0x8400))},
            {"Ctrl+Shift+Delete", "\x1B[3@",
             held_with({.shift = true, .ctrl = true}, tap(0x53, 0x9300))},
            {"Shift+Up", "\x1B[a", held_with({.shift = true}, tap(0x48, 0x4800))},
            {"Ctrl+Up", "\x1BOa", held_with({.ctrl = true}, tap(0x48, 0x8D00))},
            {"Ctrl+Left", "\x1BOd", held_with({.ctrl = true}, tap(0x4B, 0x7300))},
            {"Alt+Up (ESC prefix)", "\x1B\x1B[A", with_alt(tap(0x48, 0x9800))},
            {"Shift+F9", "\x1B[33~", held_with({.shift = true}, tap(0x43, 0x5C00))},
            {"keypad 7, application mode", "\x1BOw", tap(0x08, 0x0837)},
        },
        alt_reported());
}

// PuTTY's default keys are those of rxvt and the Linux console; these are its own.
TEST(Keys, Putty) {
    expect_cases(
        {
            {"F1 (ESC [n~ mode)", "\x1B[11~", tap(0x3B, 0x3B00)},
            {"F1 (Linux mode)", "\x1B[[A", tap(0x3B, 0x3B00)},
            {"Home", "\x1B[1~", tap(0x47, 0x4700)},
            {"Alt+F4 (ESC prefix)", "\x1B\x1B[14~", with_alt(tap(0x3E, 0x6B00))},
            {"Alt+x", "\x1Bx", with_alt(tap(0x2D, 0x2D00))},
        },
        alt_reported());
}

// ESC is written \033 where a hex digit follows it.
TEST(Keys, EscPrefixMeansAlt) {
    expect_cases(
        {
            {"Alt+a", "\033a", with_alt(tap(0x1E, 0x1E00))},
            {"Alt+Shift+a", "\033A", with_alt(tap(0x1E, 0x1E00))},
            {"Alt+1", "\0331", with_alt(tap(0x02, 0x7800))},
            {"Alt+Enter", "\x1B\r", with_alt(tap(0x1C, 0x1C00))},
            {"Alt+Backspace", "\x1B\x7F", with_alt(tap(0x0E, 0x0E00))},
            {"Alt+e acute", "\x1B\xC3\xA9", with_alt(tap(0, 130))},
            {"Alt+[ alone", "\x1B[", with_alt(tap(0x1A, 0x1A00))},
            {"Alt+O alone", "\x1BO", with_alt(tap(0x18, 0x1800))},
            {"Alt+] alone", "\x1B]", with_alt(tap(0x1B, 0x1B00))},
            {"Alt+] then a letter", "\x1B]a",
             join({with_alt(tap(0x1B, 0x1B00)), tap(0x1E, 0x1E61)})},
            {"Esc, Esc", "\x1B\x1B", join({tap(0x01, 0x011B), tap(0x01, 0x011B)})},
            {"Esc then Alt+a", "\033\033a", join({tap(0x01, 0x011B), with_alt(tap(0x1E, 0x1E00))})},
            {"Alt+Ctrl+C", "\x1B\x03", {ControlRequest::interrupt}},
        },
        alt_reported());
}

TEST(Keys, NonUtf8TerminalsSendLatin1) {
    DecoderOptions latin1 = alt_reported();
    latin1.utf8 = false;
    expect_cases(
        {
            {"e acute", "\xE9", tap(0, 130)},
            {"Alt+e acute", "\x1B\xE9", with_alt(tap(0, 130))},
            {"C1 control", "\x9B", {}},
        },
        latin1);
}

}  // namespace
}  // namespace pickwell::console::terminal::testing
