#include "hosts/terminal/terminal_modes.h"

#include <gtest/gtest.h>

namespace pickwell::console::terminal {
namespace {

TEST(ModeList, SwitchesOffInReverseOrder) {
    ModeList list;
    EXPECT_EQ(list.enable({"<a", "a>"}), "<a");
    list.enable({"<b", "b>"});
    list.enable({"<c", "c>"});
    EXPECT_EQ(list.disable_all(false), "c>b>a>");
    EXPECT_EQ(list.enable_all(), "<a<b<c");
    list.remove({"<b", "b>"});
    EXPECT_EQ(list.disable_all(false), "c>a>");
}

TEST(ModeList, KeepsModesOfEachScreenApart) {
    ModeList list;
    list.enable({"<a", "a>"});
    list.enable({"<s", "s>", true});
    list.enable({"<b", "b>"});
    EXPECT_EQ(list.disable_all(true), "s>");
    EXPECT_EQ(list.disable_all(false), "b>a>");
}

TEST(ScreenModes, XtermSetUpAndRestore) {
    ModeList list;
    const std::string on = enable_screen_modes(list, false);
    EXPECT_EQ(on, "\x1b[?7l\x1b[?1000h\x1b[?1002h\x1b[?1003h\x1b[?1006h\x1b[>4;1m");
    // A keyboard protocol confirmed later is popped while still on the alternate screen, where
    // it was pushed (kitty keeps a stack of flags per screen).
    list.enable(modes::kitty_keyboard(27));
    EXPECT_EQ(list.disable_all(true), "\x1b[<u");
    EXPECT_EQ(list.disable_all(false),
              "\x1b[>4m\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l\x1b[0m\x1b[?25h"
              "\x1b[?7h");
}

TEST(ScreenModes, LinuxConsoleGetsNoXtermOptions) {
    ModeList list;
    const std::string on = enable_screen_modes(list, true);
    EXPECT_EQ(on.find("\x1b[>4"), std::string::npos);
    EXPECT_NE(list.disable_all(false).find("\x1b[?25h"), std::string::npos);
}

TEST(Modes, Encodings) {
    EXPECT_EQ(modes::kitty_keyboard(27), (TerminalMode{"\x1b[>27u", "\x1b[<u", true}));
    EXPECT_EQ(modes::win32_input(), (TerminalMode{"\x1b[?9001h", "\x1b[?9001l"}));
    EXPECT_EQ(modes::mouse(1002), (TerminalMode{"\x1b[?1002h", "\x1b[?1002l"}));
    EXPECT_EQ(modes::text_area({80, 25}), "\x1b[8;25;80t");
}

}  // namespace
}  // namespace pickwell::console::terminal
