#include "console/host/terminal/terminal_modes.h"

#include <gtest/gtest.h>

namespace pickwell::console::terminal {
namespace {

TEST(ModeList, SwitchesOffInReverseOrder) {
    ModeList list;
    EXPECT_EQ(list.enable({"<a", "a>"}), "<a");
    list.enable({"<b", "b>"});
    list.enable({"<c", "c>"});
    EXPECT_EQ(list.disable_all(), "c>b>a>");
    EXPECT_EQ(list.enable_all(), "<a<b<c");
}

TEST(ScreenModes, XtermSetUpAndRestore) {
    ModeList list;
    const std::string on = enable_screen_modes(list, false, TerminalSize{80, 25});
    EXPECT_EQ(on,
              "\x1b[?1049h\x1b[?7l\x1b[?1000h\x1b[?1002h\x1b[?1003h\x1b[?1006h\x1b[?1036h"
              "\x1b[>4;1m");
    // A keyboard protocol confirmed later is popped first, while still on the alternate screen,
    // where it was pushed (kitty keeps a stack of flags per screen).
    list.enable(modes::kitty_keyboard(27));
    EXPECT_EQ(list.disable_all(),
              "\x1b[<u\x1b[>4m\x1b[?1036l\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l\x1b[0m"
              "\x1b[0 q\x1b[?25h\x1b[?7h\x1b[?1049l");
}

TEST(ScreenModes, LinuxConsoleGetsItsCursorCodesAndNoXtermOptions) {
    ModeList list;
    const std::string on = enable_screen_modes(list, true, std::nullopt);
    EXPECT_EQ(on.find("\x1b[?1036h"), std::string::npos);
    EXPECT_EQ(on.find("\x1b[>4"), std::string::npos);
    EXPECT_NE(list.disable_all().find("\x1b[?0c\x1b[?25h"), std::string::npos);
}

TEST(ScreenModes, SmallTerminalIsAskedFor80x25AndGivenItsSizeBack) {
    ModeList list;
    const std::string on = enable_screen_modes(list, false, TerminalSize{80, 24});
    EXPECT_TRUE(on.ends_with("\x1b[8;25;80t"));
    EXPECT_TRUE(list.disable_all().starts_with("\x1b[8;24;80t"));
    ModeList large;
    EXPECT_EQ(enable_screen_modes(large, false, TerminalSize{132, 43}).find("t"),
              std::string::npos);
}

TEST(Modes, Encodings) {
    EXPECT_EQ(modes::kitty_keyboard(27), (TerminalMode{"\x1b[>27u", "\x1b[<u"}));
    EXPECT_EQ(modes::win32_input(), (TerminalMode{"\x1b[?9001h", "\x1b[?9001l"}));
    EXPECT_EQ(modes::mouse(1002), (TerminalMode{"\x1b[?1002h", "\x1b[?1002l"}));
}

}  // namespace
}  // namespace pickwell::console::terminal
