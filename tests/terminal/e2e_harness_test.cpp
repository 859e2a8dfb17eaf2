// The end-to-end harness itself, driven with the shell: what a program writes shows on the
// emulated terminal, and exits, signals, job control and hang-ups are reported as they happen.
#include <gtest/gtest.h>
#include <signal.h>

#include "tests/support/mode_scanner.h"
#include "tests/support/pty_session.h"

namespace testing_support {
namespace {

constexpr milliseconds kPatience{5000};

PtySession shell(const std::string& script, PtyOptions options = {}) {
    return PtySession({"/bin/sh", "-c", script}, std::move(options));
}

PtyOptions with(bool PtyOptions::*flag, bool value) {
    PtyOptions options;
    options.*flag = value;
    return options;
}

TEST(PtySession, ScreenShowsTextAndPaletteColours) {
    PtySession session =
        shell(R"(printf '\033[2J\033[H\033[31;102mred\033[0m \342\224\200\033[5;7mX')");
    ASSERT_EQ(session.wait_exit(kPatience), 0);
    const VtCell red = session.screen().cell(1, 1);
    EXPECT_EQ(red.ch, U'r');
    EXPECT_EQ(red.fg, 1);
    EXPECT_EQ(red.bg, 10);
    EXPECT_EQ(session.screen().cell(4, 1).fg, kDefaultColor);
    EXPECT_EQ(session.screen().cell(5, 1).ch, U'\u2500');
    EXPECT_TRUE(session.screen().cell(6, 1).blink);
    EXPECT_TRUE(session.screen().cell(6, 1).reverse);
    EXPECT_EQ(session.screen().row_utf8(1).substr(0, 8), "red \u2500X");
    EXPECT_EQ(session.screen().cursor(), (VtScreen::Position{7, 1}));
    EXPECT_TRUE(session.screen().pen().reverse);
    session.screen().feed("\033[0m");
    EXPECT_EQ(session.screen().pen(), VtCell{});
}

TEST(PtySession, ReportsExitStatusAndSignals) {
    struct Case {
        const char* script;
        int status;
    };
    for (const Case& c : {Case{"exit 3", 3}, Case{"kill -TERM $$", 128 + SIGTERM},
                          Case{"kill -SEGV $$", 128 + SIGSEGV}}) {
        PtySession session = shell(c.script);
        EXPECT_EQ(session.wait_exit(kPatience), c.status) << c.script;
    }
    PtySession missing({"/nonexistent/program"});
    EXPECT_EQ(missing.wait_exit(kPatience), 127);
}

// A line typed at `read` comes back through the link: it cannot show before it went both ways.
TEST(PtySession, LinkDelaysBothDirections) {
    PtyOptions options;
    options.latency = milliseconds(100);
    PtySession session = shell("read line; echo \"got $line\"", options);
    const auto typed = std::chrono::steady_clock::now();
    session.send("hello\r");
    EXPECT_GE(std::chrono::steady_clock::now() - typed, options.latency);
    ASSERT_TRUE(session.wait_for_text("got hello", kPatience));
    EXPECT_GE(std::chrono::steady_clock::now() - typed, 2 * options.latency);
    EXPECT_EQ(session.wait_exit(kPatience), 0);
}

TEST(PtySession, ShellStaysAndEchoesWhatArrivesAfterTheProgram) {
    PtyOptions options;
    options.shell_stays = true;
    PtySession session = shell("exit 4", options);
    EXPECT_EQ(session.wait_exit(kPatience), 4);
    session.send("late");
    EXPECT_TRUE(session.wait_for_text("late", kPatience));
}

TEST(PtySession, KillSignalsTheProgram) {
    PtySession session = shell("echo ready; exec sleep 30");
    ASSERT_TRUE(session.wait_for_text("ready", kPatience));
    session.kill(SIGQUIT);
    EXPECT_EQ(session.wait_exit(kPatience), 128 + SIGQUIT);
}

TEST(PtySession, ModesFollowWhatTheProgramSwitched) {
    PtySession session = shell(
        R"(printf '\033[?1049h\033[?25l\033[?1002h\033[?1006h\033[?7l\033[>1u\033[>5u'; read x;)"
        R"(printf '\033[<2u\033[?7h\033[?1006l\033[?1002l\033[?25h\033[?1049l'; read x)");
    ASSERT_TRUE(session.wait_until(
        [](const VtScreen& s) { return s.modes().kitty_keyboard_depth == 2; }, kPatience));
    const VtModes on = session.screen().modes();
    EXPECT_TRUE(on.alt_screen);
    EXPECT_FALSE(on.cursor_visible);
    EXPECT_EQ(on.mouse, MouseTracking::drag);
    EXPECT_TRUE(on.mouse_sgr);
    EXPECT_FALSE(on.autowrap);
    EXPECT_EQ(on.changed_private_modes, (std::vector<int>{7, 25, 1002, 1006, 1049}));
    session.send("\n");
    ASSERT_TRUE(
        session.wait_until([](const VtScreen& s) { return !s.modes().alt_screen; }, kPatience));
    EXPECT_EQ(session.screen().modes(), VtModes{}) << describe(session.screen().modes());
    EXPECT_EQ(session.screen().private_mode(1002), false);
    EXPECT_EQ(session.screen().private_mode(1003), std::nullopt);
}

TEST(PtySession, AnswersDeviceAttributesOrStaysSilent) {
    // The program asks, then prints how many bytes of an answer arrived within half a second.
    const std::string script =
        R"(stty raw -echo; printf '\033[c'; n=$(timeout --foreground 0.5 head -c 3 | wc -c); stty sane; echo "got $n")";
    PtySession answering = shell(script);
    EXPECT_TRUE(answering.wait_for_text("got 3", kPatience)) << answering.screen().text();
    PtySession silent = shell(script, with(&PtyOptions::answer_queries, false));
    EXPECT_TRUE(silent.wait_for_text("got 0", kPatience)) << silent.screen().text();
}

TEST(PtySession, TermiosIsReadableBeforeAndAfterTheProgram) {
    PtySession raw = shell("stty raw -echo; echo changed; read x");
    ASSERT_TRUE(raw.wait_for_text("changed", kPatience));
    EXPECT_NE(termios_difference(raw.initial_termios(), raw.termios()), "");

    PtySession restored = shell("stty raw -echo; stty sane; stty echo");
    ASSERT_EQ(restored.wait_exit(kPatience), 0);
    // sane differs from the pty's initial state in a few flags; the ones raw clears are back.
    EXPECT_EQ(restored.termios().c_lflag & (ICANON | ECHO | ISIG),
              restored.initial_termios().c_lflag & (ICANON | ECHO | ISIG));

    PtySession untouched = shell("true");
    ASSERT_EQ(untouched.wait_exit(kPatience), 0);
    EXPECT_EQ(termios_difference(untouched.initial_termios(), untouched.termios()), "");
}

TEST(PtySession, JobControlStopsAndContinuesTheProgram) {
    PtySession session = shell("kill -TSTP $$; echo resumed");
    ASSERT_TRUE(session.wait_stopped(kPatience));
    EXPECT_FALSE(session.screen().contains("resumed"));
    session.kill(SIGCONT);
    EXPECT_TRUE(session.wait_for_text("resumed", kPatience));
    EXPECT_EQ(session.wait_exit(kPatience), 0);
    EXPECT_FALSE(session.stopped());
}

TEST(PtySession, HangupEndsTheProgramBySignalOrByEndOfInput) {
    PtySession signalled = shell("echo ready; exec sleep 30");
    ASSERT_TRUE(signalled.wait_for_text("ready", kPatience));
    signalled.hangup();
    EXPECT_EQ(signalled.wait_exit(kPatience), 128 + SIGHUP);
    EXPECT_TRUE(signalled.screen().contains("ready"));

    PtySession unsignalled =
        shell("echo ready; read x; exit 5", with(&PtyOptions::forward_hangup, false));
    ASSERT_TRUE(unsignalled.wait_for_text("ready", kPatience));
    unsignalled.hangup();
    EXPECT_EQ(unsignalled.wait_exit(kPatience), 5);
}

TEST(PtySession, EnvironmentAndStandardInput) {
    PtyOptions options;
    options.env = {{"LC_ALL", "C"}, {"PICKWELL_PROBE", "yes"}, {"LANG", std::nullopt}};
    PtySession env = shell(R"(echo "[$TERM|$LC_ALL|${LANG-unset}|$PICKWELL_PROBE]")", options);
    EXPECT_TRUE(env.wait_for_text("[xterm-256color|C|unset|yes]", kPatience))
        << env.screen().text();

    PtySession redirected = shell("[ -t 0 ] || echo stdin-null; [ -t 1 ] && echo stdout-tty",
                                  with(&PtyOptions::stdin_from_null, true));
    ASSERT_EQ(redirected.wait_exit(kPatience), 0);
    EXPECT_TRUE(redirected.screen().contains("stdin-null"));
    EXPECT_TRUE(redirected.screen().contains("stdout-tty"));
}

TEST(PtySession, ResizeReachesTheProgram) {
    PtySession session =
        shell(R"(trap 'stty size' WINCH; stty size; while :; do sleep 0.02; done)");
    ASSERT_TRUE(session.wait_for_text("25 80", kPatience));
    session.resize(100, 30);
    EXPECT_TRUE(session.wait_for_text("30 100", kPatience)) << session.screen().text();
    EXPECT_EQ(session.screen().cols(), 100);
}

TEST(PtySession, TypedBytesReachTheProgramAndAllOutputIsKept) {
    PtySession session = shell("read line; echo \"<$line>\"");
    session.send("hello\n");
    ASSERT_EQ(session.wait_exit(kPatience), 0);
    EXPECT_TRUE(session.screen().contains("<hello>"));
    EXPECT_NE(session.output().find("<hello>\r\n"), std::string::npos);
}

TEST(ModeScanner, FollowsModesAcrossSplitWrites) {
    struct Case {
        std::vector<std::string> writes;
        int mode;
        std::optional<bool> state;
        int kitty_depth;
        int modify_other_keys = 0;
    };
    const Case cases[] = {
        {{"\x1b[?1049h"}, 1049, true, 0},
        {{"\x1b[?10", "49;1006h", "\x1b[?1049l"}, 1049, false, 0},
        {{"\x1b[?1000;1006h"}, 1006, true, 0},
        {{"\x1b", "[?25l"}, 25, false, 0},
        {{"\x1b[25l"}, 25, std::nullopt, 0},  // an ANSI mode, not a private one
        {{"\x1b[?1\x1b[?7l"}, 7, false, 0},   // a sequence cut short by the next one
        {{"\x1b[>1u\x1b[>31u\x1b[<u"}, 0, std::nullopt, 1},
        {{"\x1b[>1u\x1b[<5u"}, 0, std::nullopt, 0},   // popping more than was pushed
        {{"\x1b[?u\x1b[=3;1u"}, 0, std::nullopt, 0},  // a query and a flag change push nothing
        {{"\x1b[>4;2m"}, 0, std::nullopt, 0, 2},
        {{"\x1b[>4;1m\x1b[>4m"}, 0, std::nullopt, 0, 0},
        {{"\x1b[>4;1m\x1b[>4n"}, 0, std::nullopt, 0, 0},
        {{"\x1b[>1;2m"}, 0, std::nullopt, 0, 0},  // another resource
    };
    for (const Case& c : cases) {
        ModeScanner scanner;
        for (const std::string& write : c.writes)
            scanner.feed(write);
        EXPECT_EQ(scanner.private_mode(c.mode), c.state) << testing::PrintToString(c.writes);
        EXPECT_EQ(scanner.kitty_keyboard_depth(), c.kitty_depth)
            << testing::PrintToString(c.writes);
        EXPECT_EQ(scanner.modify_other_keys(), c.modify_other_keys)
            << testing::PrintToString(c.writes);
    }
}

}  // namespace
}  // namespace testing_support
