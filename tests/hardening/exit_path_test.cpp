// The real fulltour and quicktour binaries in a pseudo-terminal, ended every way a user or the
// system ends a program: afterwards the terminal's termios, every mode the program switched on
// and the main screen are as they were before it started, and the program is gone within a
// second. A stop (SIGTSTP) gives the terminal back the same way, and SIGCONT redraws it all.
#include <gtest/gtest.h>
#include <signal.h>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/pty_session.h"

namespace {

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

// The program at its main screen, under a shell prompt that must be back afterwards.
class Started {
  public:
    explicit Started(const Program& program, PtyOptions options = {})
        : prompt_(std::string("$ ") + program.name), session_({program.path}, options) {
        session_.screen().feed(prompt_ + "\r\n");
        EXPECT_TRUE(session_.wait_for_text(program.first_screen, kPatience));
        session_.send(" ");
        EXPECT_TRUE(session_.wait_for_text(program.main_screen, kPatience));
    }
    PtySession& session() { return session_; }

    // termios, every mode and the pen as before the start, and the shell's screen back.
    void expect_terminal_as_before() {
        session_.wait_until(
            [this](const VtScreen& screen) {
                return screen.modes() == VtModes{} && screen.row_utf8(1).starts_with(prompt_);
            },
            kWithinASecond);
        EXPECT_EQ(
            testing_support::termios_difference(session_.initial_termios(), session_.termios()),
            "");
        EXPECT_EQ(session_.screen().modes(), VtModes{}) << describe(session_.screen().modes());
        EXPECT_EQ(session_.screen().pen(), VtCell{});
        EXPECT_TRUE(session_.screen().row_utf8(1).starts_with(prompt_)) << session_.screen().text();
    }

  private:
    std::string prompt_;
    PtySession session_;
};

// Every cell of the terminal, glyph and attributes, row by row.
std::vector<VtCell> cells_of(const VtScreen& screen) {
    std::vector<VtCell> cells;
    for (int row = 1; row <= screen.rows(); ++row)
        for (int col = 1; col <= screen.cols(); ++col)
            cells.push_back(screen.cell(col, row));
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

}  // namespace
