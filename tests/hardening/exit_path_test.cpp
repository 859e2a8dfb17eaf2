// The real fulltour and quicktour binaries in a pseudo-terminal, ended every way a user or the
// system ends a program: afterwards the terminal's termios, every mode the program switched on
// and the main screen are as they were before it started, and the program is gone within a
// second. A stop (SIGTSTP) gives the terminal back the same way, and SIGCONT redraws it all.
// Over a slow link, nothing the terminal sent before it saw the program's last bytes reaches
// the shell. A small program of the tests' own has handlers and set-up seams of its own.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <pickwell/host.h>

#include "tests/support/pty_session.h"
#include "tests/support/sanitizer.h"

namespace {

using std::chrono::seconds;
using testing_support::CursorShape;
using testing_support::milliseconds;
using testing_support::PtyOptions;
using testing_support::PtySession;
using testing_support::VtCell;
using testing_support::VtModes;
using testing_support::VtScreen;

constexpr milliseconds kPatience{5000};
constexpr milliseconds kWithinASecond{1000};

// How to reach each program's main screen and how to leave it, as a person does it.
struct Program {
    const char* name;
    const char* path;
    std::string_view first_screen;  // text that shows once the program waits for its first key
    std::string_view main_screen;   // text that shows once that key was given
    std::function<void(PtySession&)> leave;
    friend void PrintTo(const Program& program, std::ostream* out) { *out << program.name; }
};

void click(PtySession& session, int col, int row) {
    const std::string at = std::to_string(col) + ";" + std::to_string(row);
    session.send("\x1b[<0;" + at + "M\x1b[<0;" + at + "m");
}

const Program kFulltour{"Fulltour", FULLTOUR_BINARY, " Press any key to continue ",
                        "It is not active.", [](PtySession& session) {
                            click(session, 11, 1);  // Exit on the bar
                            session.wait_for_text("Exit to DOS", kPatience);
                            click(session, 13, 3);
                        }};
const Program kQuicktour{"Quicktour", QUICKTOUR_BINARY, "(Press any key to continue)", "Option 1",
                         [](PtySession& session) { session.send("e"); }};

// The program under a shell prompt that must be back afterwards.
class Started {
  public:
    // At its main screen.
    explicit Started(const Program& program, PtyOptions options = {})
        : Started(program.name, {program.path}, options) {
        EXPECT_TRUE(session_.wait_for_text(program.first_screen, kPatience));
        session_.send(" ");
        EXPECT_TRUE(session_.wait_for_text(program.main_screen, kPatience));
    }
    // Just started.
    Started(const char* name, std::vector<std::string> argv, PtyOptions options)
        : prompt_(std::string("$ ") + name), session_(std::move(argv), options) {
        session_.screen().feed(prompt_ + "\r\n");
    }
    PtySession& session() { return session_; }

    // termios, every mode (`modes`, those of a fresh terminal unless the test set others) and
    // the pen as before the start, and the shell's screen back.
    void expect_terminal_as_before(const VtModes& modes = {}) {
        session_.wait_until(
            [this, &modes](const VtScreen& screen) {
                return screen.modes() == modes && screen.row_utf8(1).starts_with(prompt_);
            },
            kWithinASecond);
        EXPECT_EQ(
            testing_support::termios_difference(session_.initial_termios(), session_.termios()),
            "");
        EXPECT_EQ(session_.screen().modes(), modes) << describe(session_.screen().modes());
        EXPECT_EQ(session_.screen().pen(), VtCell{});
        EXPECT_TRUE(session_.screen().row_utf8(1).starts_with(prompt_)) << session_.screen().text();
    }
    // Nothing but the prompt on the shell's screen: nothing reached its input, which the
    // restored line discipline would have echoed.
    void expect_shell_untouched() {
        session_.settle(milliseconds(100));
        for (int row = 2; row <= session_.screen().rows(); ++row) {
            const std::string text = session_.screen().row_utf8(row);
            EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; }))
                << "row " << row << ": " << text;
        }
    }

  private:
    std::string prompt_;
    PtySession session_;
};

// Every cell of the terminal as it looks, row by row: glyph and attributes, but no foreground
// for a blank, where it cannot be seen.
std::vector<VtCell> cells_of(const VtScreen& screen) {
    std::vector<VtCell> cells;
    for (int row = 1; row <= screen.rows(); ++row) {
        for (int col = 1; col <= screen.cols(); ++col) {
            VtCell cell = screen.cell(col, row);
            if (cell.ch == U' ' && !cell.reverse && !cell.underline)
                cell.fg = testing_support::kDefaultColor;
            cells.push_back(cell);
        }
    }
    return cells;
}

struct Ending {
    const char* name;
    std::function<void(PtySession&, const Program&)> act;
    int status;
    friend void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }
};

std::function<void(PtySession&, const Program&)> signalled(int signal) {
    return [signal](PtySession& session, const Program&) { session.kill(signal); };
}

const Ending kEndings[] = {
    {"NormalExit", [](PtySession& s, const Program& p) { p.leave(s); }, 0},
    {"CtrlC", [](PtySession& s, const Program&) { s.send("\x03"); }, 130},
    {"Sigterm", signalled(SIGTERM), 128 + SIGTERM},
    {"Sighup", signalled(SIGHUP), 128 + SIGHUP},
    {"Sigquit", signalled(SIGQUIT), 128 + SIGQUIT},
    {"Sigsegv", signalled(SIGSEGV), 128 + SIGSEGV},
};

class ExitPath : public testing::TestWithParam<std::tuple<Program, Ending>> {};

TEST_P(ExitPath, LeavesTheTerminalAsItWasFound) {
    const auto& [program, ending] = GetParam();
    if (testing_support::sanitizer_owns(ending.status - 128)) GTEST_SKIP() << "sanitizer build";
    Started started(program);
    ending.act(started.session(), program);
    EXPECT_EQ(started.session().wait_exit(kWithinASecond), ending.status);
    started.expect_terminal_as_before();
}

INSTANTIATE_TEST_SUITE_P(Programs, ExitPath,
                         testing::Combine(testing::Values(kFulltour, kQuicktour),
                                          testing::ValuesIn(kEndings)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    std::get<1>(info.param).name;
                         });

class StopAndContinue : public testing::TestWithParam<Program> {};

TEST_P(StopAndContinue, GivesTheTerminalBackAndRedrawsEverything) {
    const Program& program = GetParam();
    Started started(program);
    PtySession& session = started.session();
    const std::vector<VtCell> before = cells_of(session.screen());
    session.kill(SIGTSTP);
    ASSERT_TRUE(session.wait_stopped(kWithinASecond));
    started.expect_terminal_as_before();

    // The shell writes meanwhile, and the alternate screen comes back blank: only a full redraw
    // shows the program's screen again.
    session.screen().feed("[1]+ Stopped\r\n$ fg\r\n\x1b[?1049h\x1b[2J\x1b[?1049l");
    session.kill(SIGCONT);
    EXPECT_TRUE(session.wait_until(
        [&before](const VtScreen& screen) { return cells_of(screen) == before; }, kPatience))
        << session.screen().text();
    program.leave(session);
    EXPECT_EQ(session.wait_exit(kPatience), 0);
    EXPECT_EQ(testing_support::termios_difference(session.initial_termios(), session.termios()),
              "");
    EXPECT_EQ(session.screen().modes(), VtModes{}) << describe(session.screen().modes());
}

INSTANTIATE_TEST_SUITE_P(Programs, StopAndContinue, testing::Values(kFulltour, kQuicktour),
                         [](const auto& info) { return std::string(info.param.name); });

// The terminal goes away: with SIGHUP passed on by the shell, or noticed only as the end of
// input when the program next reads.
class HangUp : public testing::TestWithParam<std::tuple<Program, bool>> {};

TEST_P(HangUp, EndsTheProgramWithinASecond) {
    const auto& [program, forwarded] = GetParam();
    PtyOptions options;
    options.forward_hangup = forwarded;
    Started started(program, options);
    started.session().hangup();
    EXPECT_TRUE(started.session().wait_exit(kWithinASecond).has_value());
}

INSTANTIATE_TEST_SUITE_P(Programs, HangUp,
                         testing::Combine(testing::Values(kFulltour, kQuicktour), testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "Sighup" : "EndOfInput");
                         });

// --- Every signal whose default action ends the process ---

std::vector<int> ending_signals() {
    std::vector<int> signals{SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT,
                             SIGBUS,  SIGFPE,  SIGUSR1,   SIGSEGV, SIGUSR2, SIGPIPE,
                             SIGALRM, SIGTERM, SIGSTKFLT, SIGXCPU, SIGXFSZ, SIGVTALRM,
                             SIGPROF, SIGIO,   SIGPWR,    SIGSYS};
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig)
        if (sig != pickwell::console::timer_signal()) signals.push_back(sig);  // the PC's own
    return signals;
}

class EndingSignal : public testing::TestWithParam<int> {};

TEST_P(EndingSignal, RestoresAndDiesOfIt) {
    if (testing_support::sanitizer_owns(GetParam())) GTEST_SKIP() << "sanitizer build";
    Started started(kQuicktour);
    started.session().kill(GetParam());
    EXPECT_EQ(started.session().wait_exit(kPatience), 128 + GetParam());
    started.expect_terminal_as_before();
}

INSTANTIATE_TEST_SUITE_P(Signals, EndingSignal, testing::ValuesIn(ending_signals()),
                         [](const auto& info) { return "Signal" + std::to_string(info.param); });

TEST(InheritedIgnoredSignal, StaysIgnored) {
    PtyOptions options;
    options.ignored_signals = {SIGUSR1, SIGPIPE};
    Started started(kQuicktour, options);
    started.session().kill(SIGUSR1);
    started.session().kill(SIGPIPE);
    kQuicktour.leave(started.session());
    EXPECT_EQ(started.session().wait_exit(kPatience), 0);
    started.expect_terminal_as_before();
}

// --- The tests' own program ---

std::vector<std::string> own_program(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), EXIT_PATH_PROGRAM_BINARY);
    return arguments;
}

TEST(ProgramsOwnHandler, RunsAfterTheRestoreAndTheHostTakesTheTerminalBack) {
    Started started("exit_path_program", own_program({"handle", std::to_string(SIGUSR1)}), {});
    PtySession& session = started.session();
    ASSERT_TRUE(session.wait_for_text("ready", kPatience));
    session.kill(SIGUSR1);
    ASSERT_TRUE(session.wait_until(
        [&session](const VtScreen&) {
            return session.output().find("handled by the program") != std::string::npos;
        },
        kPatience));
    ASSERT_TRUE(session.wait_until(
        [](const VtScreen& screen) {
            return screen.modes().alt_screen && screen.contains("ready");
        },
        kPatience));
    const std::string& output = session.output();
    const std::size_t handled = output.find("handled by the program");
    ASSERT_NE(handled, std::string::npos);
    EXPECT_LT(output.rfind("\x1b[?1049l", handled), handled) << "the handler ran first";
    EXPECT_NE(output.find("\x1b[?1049h", handled), std::string::npos) << "not taken back";
    session.send("q");
    EXPECT_EQ(session.wait_exit(kPatience), 0);
    started.expect_terminal_as_before();
}

struct Seam {
    const char* phase;
    int step;
    friend void PrintTo(const Seam& seam, std::ostream* out) { *out << seam.phase << seam.step; }
};

class SetUpSeam : public testing::TestWithParam<Seam> {};

TEST_P(SetUpSeam, ASignalAtEveryStepLeavesTheTerminalAsItWas) {
    const Seam& seam = GetParam();
    Started started("exit_path_program",
                    own_program({"seam", seam.phase, std::to_string(seam.step)}), {});
    PtySession& session = started.session();
    if (std::string_view(seam.phase) == "resume") {
        ASSERT_TRUE(session.wait_for_text("ready", kPatience));
        session.kill(SIGTSTP);
        ASSERT_TRUE(session.wait_stopped(kPatience));
        session.kill(SIGCONT);
    }
    EXPECT_EQ(session.wait_exit(kPatience), 128 + SIGTERM);
    started.expect_terminal_as_before();
}

INSTANTIATE_TEST_SUITE_P(Steps, SetUpSeam,
                         testing::Values(Seam{"start", 0}, Seam{"start", 1}, Seam{"start", 2},
                                         Seam{"start", 3}, Seam{"resume", 0}, Seam{"resume", 1},
                                         Seam{"resume", 2}, Seam{"resume", 3}),
                         [](const auto& info) {
                             return std::string(info.param.phase) + std::to_string(info.param.step);
                         });

// The terminal stops reading while frames are written; the program is stopped meanwhile. None
// of the frame it was writing reaches the terminal after it was given back: what follows the
// give-back is the set-up again, after SIGCONT.
TEST(StoppedWhileOutputStalls, WritesNothingOfTheOldFrameAfterTheGiveBack) {
    Started started("exit_path_program", own_program({}), {});
    PtySession& session = started.session();
    ASSERT_TRUE(session.wait_for_text("ready", kPatience));
    session.send_unread(std::string(20, 'n'));
    // The pty holds what the terminal did not read; once it grows no more, the program waits
    // to write the rest.
    std::size_t unread = 0;
    for (int tries = 0; tries < 100; ++tries) {
        ::usleep(20'000);
        const std::size_t now = session.unread_output();
        if (now == unread && now > 0) break;
        unread = now;
    }
    session.kill(SIGTSTP);
    ASSERT_TRUE(session.wait_stopped(kPatience));
    started.expect_terminal_as_before();
    session.settle(milliseconds(100));
    const std::size_t given_back = session.output().size();
    session.kill(SIGCONT);
    session.settle(milliseconds(100));
    EXPECT_TRUE(session.output().substr(given_back).starts_with("\x1b[?1049h"))
        << session.output().substr(given_back, 40);
    session.send("q");
    EXPECT_EQ(session.wait_exit(kPatience), 0);
    started.expect_terminal_as_before();
}

// --- Over a slow link ---

// What a terminal shows of `bytes`: the printable characters, escape sequences taken out.
std::string printed(std::string_view bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c == 0x1b && i + 1 < bytes.size() && bytes[i + 1] == '[') {
            i += 2;
            while (i < bytes.size() && (bytes[i] < 0x40 || bytes[i] > 0x7e))
                ++i;
        } else if (c == 0x1b) {
            ++i;
        } else if (c >= 0x20 && c != 0x7f) {
            text += static_cast<char>(c);
        }
    }
    return text;
}

// Frames are written over a link slower than the program draws, so that a write is in progress
// or waiting when the signal comes: the terminal is given back once, after the last bytes of the
// frame that were written, and nothing of the frame follows the give-back. After a stop, what
// follows SIGCONT is the set-up again.
class SignalDuringAFramesWrite : public testing::TestWithParam<int> {};

TEST_P(SignalDuringAFramesWrite, GivesBackAfterTheFramesBytesAndWritesNoMoreOfIt) {
    const int sig = GetParam();
    PtyOptions options;
    options.bytes_per_second = 20'000;
    options.latency = milliseconds(20);
    Started started("exit_path_program", own_program({}), options);
    PtySession& session = started.session();
    ASSERT_TRUE(session.wait_for_text("ready", kPatience));
    session.send(std::string(8, 'n'));
    session.wait_until([](const VtScreen& screen) { return screen.row_utf8(1).starts_with("B"); },
                       kPatience);
    session.kill(sig);
    if (sig == SIGTSTP) {
        ASSERT_TRUE(session.wait_stopped(kPatience));
    } else {
        EXPECT_EQ(session.wait_exit(kPatience), 128 + sig);
    }
    started.expect_terminal_as_before();
    session.settle(milliseconds(100));
    const std::string given_back = session.output();
    const std::size_t cancel = given_back.find('\x18');
    ASSERT_NE(cancel, std::string::npos);
    EXPECT_EQ(given_back.find('\x18', cancel + 1), std::string::npos);
    EXPECT_EQ(printed(std::string_view(given_back).substr(cancel)), "");
    if (sig != SIGTSTP) return;
    session.kill(SIGCONT);
    session.settle(milliseconds(100));
    EXPECT_TRUE(session.output().substr(given_back.size()).starts_with("\x1b[?1049h"))
        << session.output().substr(given_back.size(), 40);
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalDuringAFramesWrite, testing::Values(SIGTERM, SIGTSTP),
                         [](const auto& info) {
                             return info.param == SIGTSTP ? "Sigtstp" : "Sigterm";
                         });

// A person's pause between pressing and releasing.
constexpr milliseconds kHoldTime{30};

void pause_for(PtySession& session, milliseconds time) {
    session.wait_until([](const VtScreen&) { return false; }, time);
}

// The terminal reports a release only while the program's reports are still on, as it knows it.
void click_exit(PtySession& session) {
    session.send("\x1b[<0;35;14M");
    pause_for(session, kHoldTime);
    if (session.screen().modes().mouse != testing_support::MouseTracking::off)
        session.send_unread("\x1b[<0;35;14m");
}

void kitty_key(PtySession& session, std::string_view press, std::string_view release) {
    session.send(press);
    pause_for(session, kHoldTime);
    if (session.screen().modes().kitty_keyboard_depth > 0) session.send_unread(release);
}

struct SlowExit {
    const char* name;
    bool kitty;
    std::function<void(PtySession&)> act;
    int status;
    friend void PrintTo(const SlowExit& exit, std::ostream* out) { *out << exit.name; }
};

const SlowExit kSlowExits[] = {
    {"ClickOnExit", false, click_exit, 0},
    {"KittyKeyRelease", true, [](PtySession& s) { kitty_key(s, "\x1b[101u", "\x1b[101;1:3u"); }, 0},
    {"CtrlC", true, [](PtySession& s) { kitty_key(s, "\x1b[99;5u", "\x1b[99;5:3u"); }, 130},
};

class SlowLink : public testing::TestWithParam<std::tuple<SlowExit, int>> {};

TEST_P(SlowLink, LeavesNothingInTheShellsInputOrOnItsScreen) {
    const auto& [exit, latency] = GetParam();
    PtyOptions options;
    options.latency = milliseconds(latency);
    options.shell_stays = true;
    options.kitty_keyboard = exit.kitty;
    Started started(kQuicktour, options);
    if (exit.kitty) {
        ASSERT_TRUE(started.session().wait_until(
            [](const VtScreen& screen) { return screen.modes().kitty_keyboard_depth > 0; },
            kPatience));
    }
    exit.act(started.session());
    EXPECT_EQ(started.session().wait_exit(kPatience), exit.status);
    started.expect_terminal_as_before();
    started.expect_shell_untouched();
}

INSTANTIATE_TEST_SUITE_P(Delays, SlowLink,
                         testing::Combine(testing::ValuesIn(kSlowExits),
                                          testing::Values(0, 50, 200)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "After" +
                                    std::to_string(std::get<1>(info.param)) + "ms";
                         });

// --- What the program changed is put back as it was found ---

struct SizeCase {
    friend void PrintTo(const SizeCase& c, std::ostream* out) { *out << c.name; }
    const char* name;
    bool honoured;         // the terminal takes the program's request for 80x25
    bool resized_by_user;  // to 100x30, once the program shows (or for it to show at all)
    bool given_back;       // the program asks for 80x24 again at the end
};

class TextAreaSize : public testing::TestWithParam<SizeCase> {};

TEST_P(TextAreaSize, IsGivenBackOnlyWhenTakenAndNotChangedSince) {
    const SizeCase& c = GetParam();
    PtyOptions options;
    options.rows = 24;
    options.honour_size_requests = c.honoured;
    Started started(kQuicktour.name, {kQuicktour.path}, options);
    PtySession& session = started.session();
    if (!c.honoured) session.resize(100, 30);
    ASSERT_TRUE(session.wait_for_text(kQuicktour.first_screen, kPatience));
    if (c.honoured && c.resized_by_user) {
        session.resize(100, 30);
        session.wait_quiet(milliseconds(50), kPatience);
    }
    session.send(" ");
    ASSERT_TRUE(session.wait_for_text(kQuicktour.main_screen, kPatience));
    kQuicktour.leave(session);
    EXPECT_EQ(session.wait_exit(kPatience), 0);
    EXPECT_EQ(session.output().find("\x1b[8;24;80t") != std::string::npos, c.given_back);
    EXPECT_EQ(session.screen().rows(), c.given_back ? 24 : 30);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextAreaSize,
                         testing::Values(SizeCase{"NotTaken", false, true, false},
                                         SizeCase{"Taken", true, false, true},
                                         SizeCase{"TakenThenResized", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct MetaCase {
    friend void PrintTo(const MetaCase& c, std::ostream* out) { *out << c.name; }
    const char* name;
    std::vector<std::pair<int, int>> reported;
    bool switched;
};

class MetaSendsEscape : public testing::TestWithParam<MetaCase> {};

TEST_P(MetaSendsEscape, IsSwitchedOnOnlyWhereOffAndPutBackAsFound) {
    PtyOptions options;
    options.reported_modes = GetParam().reported;
    Started started(kQuicktour, options);
    kQuicktour.leave(started.session());
    EXPECT_EQ(started.session().wait_exit(kPatience), 0);
    const std::string& output = started.session().output();
    EXPECT_EQ(output.find("\x1b[?1036h") != std::string::npos, GetParam().switched);
    EXPECT_EQ(output.find("\x1b[?1036l") != std::string::npos, GetParam().switched);
    started.expect_terminal_as_before();
}

INSTANTIATE_TEST_SUITE_P(Reports, MetaSendsEscape,
                         testing::Values(MetaCase{"ReportedOff", {{1036, 2}}, true},
                                         MetaCase{"ReportedOn", {{1036, 1}}, false},
                                         MetaCase{"NotKnown", {}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The user's cursor is a steady underline. A program that keeps the normal cursor shows it and
// sends no cursor style at all; one that sets the solid cursor shows a block and then puts back
// what the terminal reported before the alternate screen, or its default where it did not answer.
struct CursorCase {
    friend void PrintTo(const CursorCase& c, std::ostream* out) { *out << c.name; }
    const char* name;
    PtyOptions::CursorStyles terminal;
    bool solid;
    CursorShape during;
    CursorShape after;
    bool blinking_after;
};

class CursorStyle : public testing::TestWithParam<CursorCase> {};

TEST_P(CursorStyle, IsChangedOnlyForTheSolidCursorAndPutBackAsFound) {
    constexpr std::string_view kUsersCursor = "\x1b[4 q";
    PtyOptions options;
    options.cursor_styles = GetParam().terminal;
    std::vector<std::string> arguments;
    if (GetParam().solid) arguments.push_back("solid");
    Started started("exit_path_program", own_program(arguments), options);
    PtySession& session = started.session();
    session.screen().feed(kUsersCursor);
    const VtModes before = session.screen().modes();
    const CursorShape shown = GetParam().during;
    ASSERT_TRUE(session.wait_until(
        [shown](const VtScreen& screen) {
            return screen.contains("ready") && screen.modes().cursor_shape == shown;
        },
        kPatience));
    session.send("q");
    EXPECT_EQ(session.wait_exit(kPatience), 0);
    VtModes after = before;
    after.cursor_shape = GetParam().after;
    after.cursor_blink = GetParam().blinking_after;
    started.expect_terminal_as_before(after);
    // DECSCUSR, apart from the request for it (DCS $ q SP q).
    std::string output = session.output();
    for (std::size_t at; (at = output.find("$q q")) != std::string::npos;)
        output.erase(at, 4);
    EXPECT_EQ(output.find(" q") != std::string::npos, GetParam().solid);
}

using Styles = PtyOptions::CursorStyles;
INSTANTIATE_TEST_SUITE_P(
    Terminals, CursorStyle,
    testing::Values(CursorCase{"NormalAnswering", Styles::one, false, CursorShape::underline,
                               CursorShape::underline, false},
                    CursorCase{"NormalUnanswered", Styles::unanswered, false,
                               CursorShape::underline, CursorShape::underline, false},
                    // The alternate screen's own cursor is the terminal's default there.
                    CursorCase{"NormalPerScreen", Styles::per_screen, false, CursorShape::block,
                               CursorShape::underline, false},
                    CursorCase{"SolidAnswering", Styles::one, true, CursorShape::block,
                               CursorShape::underline, false},
                    // The terminal's default: a blinking block.
                    CursorCase{"SolidUnanswered", Styles::unanswered, true, CursorShape::block,
                               CursorShape::block, true},
                    CursorCase{"SolidPerScreen", Styles::per_screen, true, CursorShape::block,
                               CursorShape::underline, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
