// The browser's keys as the PC's: each sequence of keydown and keyup events gives what the PC's
// keyboard would send, which the headless host's key helpers also give.
#include "hosts/web/browser_keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <pickwell/headless_host.h>
#include <pickwell/scan_codes.h>

namespace {

namespace console = pickwell::console;
using console::InputEvent;
using console::KeyEvent;
using console::web::BrowserKey;
using console::web::BrowserKeyboard;
using pickwell::F10Policy;
namespace keys = console::keys;
namespace scan = console::scan;

// "+code" is a keydown, "-code" a keyup; "+Numpad7=7" a keydown that types 7.
std::vector<InputEvent> play(BrowserKeyboard& keyboard, const std::vector<std::string>& presses) {
    std::vector<InputEvent> events;
    for (const std::string& p : presses) {
        const std::string code = p.substr(1, p.find('=') - 1);
        const std::string typed = p.find('=') == std::string::npos ? "" : p.substr(p.find('=') + 1);
        if (const auto event = keyboard.translate(BrowserKey{code, typed, p[0] == '+'}))
            events.push_back(*event);
    }
    return events;
}

std::vector<InputEvent> join(std::vector<InputEvent> a, const std::vector<InputEvent>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

KeyEvent make(std::uint8_t s, std::uint16_t code = 0, bool extended = false) {
    return KeyEvent{s, false, extended, code};
}
KeyEvent brk(std::uint8_t s, bool extended = false) {
    return KeyEvent{s, true, extended, 0};
}

struct Case {
    const char* what;
    F10Policy f10;
    std::vector<std::string> presses;
    std::vector<InputEvent> expected;
};

class BrowserKeys : public testing::TestWithParam<Case> {};

TEST_P(BrowserKeys, GiveThePcsEvents) {
    BrowserKeyboard keyboard(GetParam().f10);
    EXPECT_EQ(play(keyboard, GetParam().presses), GetParam().expected);
}

const KeyEvent kShiftMake = make(scan::kLeftShift), kShiftBreak = brk(scan::kLeftShift);
const KeyEvent kCtrlMake = make(scan::kCtrl), kCtrlBreak = brk(scan::kCtrl);

INSTANTIATE_TEST_SUITE_P(
    Sequences, BrowserKeys,
    testing::Values(
        Case{"letters", F10Policy::key, {"+KeyA", "-KeyA", "+KeyZ", "-KeyZ"}, keys::text("az")},
        Case{"shifted",
             F10Policy::key,
             {"+ShiftLeft", "+Digit1", "-Digit1", "-ShiftLeft"},
             join(join({kShiftMake}, keys::text("!")), {kShiftBreak})},
        Case{"ctrl",
             F10Policy::key,
             {"+ControlLeft", "+KeyC", "-KeyC", "-ControlLeft"},
             {kCtrlMake, make(0x2E, 0x2E03), brk(0x2E), kCtrlBreak}},
        Case{"ALT alone", F10Policy::key, {"+AltLeft", "-AltLeft"}, keys::alt_tap()},
        Case{"ALT held",
             F10Policy::key,
             {"+AltLeft", "+AltLeft", "+AltLeft", "-AltLeft"},
             keys::alt_tap(2)},
        Case{"ALT with a letter",
             F10Policy::key,
             {"+AltLeft", "+KeyO", "-KeyO", "-AltLeft"},
             keys::alt_with('o')},
        Case{"right ALT",
             F10Policy::key,
             {"+AltRight", "-AltRight"},
             {make(scan::kAlt, 0, true), brk(scan::kAlt, true)}},
        Case{"grey arrows",
             F10Policy::key,
             {"+ArrowLeft", "-ArrowLeft", "+ArrowDown"},
             {make(scan::kLeft, 0x4B00, true), brk(scan::kLeft, true),
              make(scan::kDown, 0x5000, true)}},
        Case{"enter and escape",
             F10Policy::key,
             {"+Enter", "-Enter", "+Escape", "-Escape"},
             join(keys::enter(), keys::esc())},
        Case{"F10 as a key", F10Policy::key, {"+F10", "-F10"}, keys::stroke(scan::kF10)},
        Case{"F10 where ALT is unseen: seen here",
             F10Policy::alt_where_unseen,
             {"+F10", "-F10"},
             keys::stroke(scan::kF10)},
        Case{"F10 always ALT", F10Policy::alt_always, {"+F10", "-F10"}, keys::alt_tap()},
        Case{"F10 held as ALT",
             F10Policy::alt_always,
             {"+F10", "+F10", "+KeyX", "-KeyX", "-F10"},
             {make(scan::kAlt), make(scan::kAlt), make(0x2D, 0x2D00), brk(0x2D), brk(scan::kAlt)}},
        Case{"shifted F10 stays F10",
             F10Policy::alt_always,
             {"+ShiftLeft", "+F10", "-F10", "-ShiftLeft"},
             {kShiftMake, make(scan::kF10, 0x5D00), brk(scan::kF10), kShiftBreak}},
        Case{"keypad digit with NumLock",
             F10Policy::key,
             {"+Numpad7=7", "-Numpad7=7"},
             {make(0x47, 0x4737), brk(0x47)}},
        Case{"keypad without NumLock",
             F10Policy::key,
             {"+Numpad7=Home", "-Numpad7=Home"},
             {make(0x47, 0x4700), brk(0x47)}},
        // The visitor's layout: what a key types decides, with the US key that types it.
        Case{"German Z, in the US place of Y",
             F10Policy::key,
             {"+KeyY=z", "-KeyY=z", "+KeyZ=y", "-KeyZ=y"},
             keys::text("zy")},
        Case{"French A with ALT, in the US place of Q",
             F10Policy::key,
             {"+AltLeft", "+KeyQ=a", "-KeyQ=a", "-AltLeft"},
             keys::alt_with('a')},
        Case{"French Ctrl with the letter A",
             F10Policy::key,
             {"+ControlLeft", "+KeyQ=a", "-KeyQ=a", "-ControlLeft"},
             {kCtrlMake, make(0x1E, 0x1E01), brk(0x1E), kCtrlBreak}},
        Case{"ALT with a character that is no letter stays by its place",
             F10Policy::key,
             {"+AltLeft", "+Digit1=&", "-Digit1=&", "-AltLeft"},
             join(join({make(scan::kAlt)}, keys::stroke(0x02, false, false, true)),
                  {brk(scan::kAlt)})},
        Case{"German shifted 7 is the US slash",
             F10Policy::key,
             {"+ShiftLeft", "+Digit7=/", "-Digit7=/", "-ShiftLeft"},
             {kShiftMake, make(0x35, 0x352F), brk(0x35), kShiftBreak}},
        Case{"AltGr is no ALT: its character comes with the US key",
             F10Policy::key,
             {"+AltRight=AltGraph", "+KeyQ=@", "-KeyQ=@", "-AltRight=AltGraph"},
             {make(0x03, 0x0340), brk(0x03)}},
        Case{"AltGr that comes with a Ctrl still types its character",
             F10Policy::key,
             {"+ControlLeft=Control", "+AltRight=AltGraph", "+KeyQ=@", "-KeyQ=@",
              "-AltRight=AltGraph", "-ControlLeft=Control"},
             {kCtrlMake, make(0x03, 0x0340), brk(0x03), kCtrlBreak}},
        Case{"a dead key types nothing; the letter it makes has its own key",
             F10Policy::key,
             {"+BracketLeft=Dead", "-BracketLeft=Dead", "+KeyE=\xC3\xAA", "-KeyE=\xC3\xAA"},
             {make(0x12, 0x1288), brk(0x12)}},
        Case{"a character code page 437 lacks is the make's text",
             F10Policy::key,
             {"+KeyE=\xE2\x82\xAC", "+KeyE=\xE2\x82\xAC", "-KeyE=\xE2\x82\xAC"},
             {KeyEvent{0x12, false, false, 0, U'€'}, KeyEvent{0x12, false, false, 0, U'€'},
              brk(0x12)}},
        Case{"CJK and an emoji from the soft keyboard",
             F10Policy::key,
             {"+=\xE6\xB5\x8B", "-=\xE6\xB5\x8B", "+=\xF0\x9F\x98\x80", "-=\xF0\x9F\x98\x80"},
             {KeyEvent{0, false, false, 0, U'测'}, brk(0), KeyEvent{0, false, false, 0, U'😀'},
              brk(0)}},
        Case{"a key of several code points types nothing",
             F10Policy::key,
             {"+=e\xCC\x81", "-=e\xCC\x81"},
             {make(0), brk(0)}},
        Case{"the soft keyboard's characters, which have no place",
             F10Policy::key,
             {"+=q", "-=q", "+=\xC3\xA4", "-=\xC3\xA4"},
             join(keys::text("q"), {make(0, 0x0084), brk(0)})},
        Case{"release before the focus came", F10Policy::key, {"-KeyA", "-ShiftLeft"}, {}},
        Case{
            "keys the PC lacks", F10Policy::key, {"+MetaLeft", "-MetaLeft", "+AudioVolumeUp"}, {}}),
    [](const testing::TestParamInfo<Case>& info) {
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST(BrowserKeyboard, LosingTheFocusReleasesWhatIsHeld) {
    BrowserKeyboard keyboard(F10Policy::alt_always);
    play(keyboard, {"+ShiftLeft", "+F10", "+ArrowUp"});
    const std::vector<KeyEvent> expected{brk(scan::kLeftShift), brk(scan::kF10),
                                         brk(scan::kUp, true)};
    EXPECT_EQ(keyboard.release_all(), expected);
    EXPECT_TRUE(play(keyboard, {"-ArrowUp", "-ShiftLeft"}).empty());
}

TEST(BrowserKeyboard, NamesEveryKeyOfTheMainBlockAsTheUsLayout) {
    // Each printable ASCII character types from the key the US layout has for it.
    BrowserKeyboard keyboard;
    const std::string letters = "abcdefghijklmnopqrstuvwxyz";
    for (const char c : letters) {
        const std::string code = std::string("Key") + static_cast<char>(c - 'a' + 'A');
        EXPECT_EQ(play(keyboard, {"+" + code, "-" + code}), keys::text(std::string(1, c))) << c;
    }
    const std::vector<std::pair<std::string, char>> others{
        {"Digit0", '0'},     {"Minus", '-'},      {"Equal", '='},  {"BracketLeft", '['},
        {"Backslash", '\\'}, {"Semicolon", ';'},  {"Quote", '\''}, {"Backquote", '`'},
        {"Comma", ','},      {"Period", '.'},     {"Slash", '/'},  {"Space", ' '},
        {"Tab", '\t'},       {"Backspace", '\b'},
    };
    for (const auto& [code, c] : others)
        EXPECT_EQ(play(keyboard, {"+" + code, "-" + code}), keys::text(std::string(1, c))) << code;
}

}  // namespace
