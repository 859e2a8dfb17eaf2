// A DOS-era program with children and the shell, in a pseudo-terminal: a forked child's end
// changes nothing of the terminal, system() and spawnl() give the terminal to the command and
// take it back with the whole screen, execl() gives it for good, and children that outlive the
// program write to the terminal when started through <process.h> and fail, never block, when not.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "tests/support/pty_session.h"

namespace {

using testing_support::milliseconds;
using testing_support::PtySession;
using testing_support::VtModes;
using testing_support::VtScreen;

constexpr milliseconds kPatience{5000};

// The program at "ready", given the key that makes it go on.
class ShellOut {
  public:
    // With `shell_stays`, the stand-in shell stays after the program, as a real one does, and
    // hangs up nothing the program left behind.
    explicit ShellOut(std::vector<std::string> arguments, bool shell_stays = false)
        : session_(with_program(arguments), options(shell_stays)) {
        session_.screen().feed("$ shell_out_program\r\n");
        EXPECT_TRUE(session_.wait_for_text("ready", kPatience));
        session_.send(" ");
    }
    PtySession& session() { return session_; }
    bool shows_its_screen(std::string_view text) {
        return session_.wait_until(
            [text](const VtScreen& screen) {
                return screen.modes().alt_screen && screen.contains(text);
            },
            kPatience);
    }
    // The termios changes without output that would end a wait: it is looked at every 20 ms.
    bool terminal_given_back() {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            const bool cooked =
                testing_support::termios_difference(session_.initial_termios(), session_.termios())
                    .empty();
            if (cooked && !session_.screen().modes().alt_screen) return true;
            session_.pump(milliseconds(20));
        }
        return false;
    }
    void expect_terminal_as_before() {
        EXPECT_TRUE(terminal_given_back());
        EXPECT_EQ(session_.screen().modes(), VtModes{}) << describe(session_.screen().modes());
        EXPECT_TRUE(session_.screen().row_utf8(1).starts_with("$ shell_out_program"));
    }

  private:
    static testing_support::PtyOptions options(bool shell_stays) {
        testing_support::PtyOptions options;
        options.shell_stays = shell_stays;
        return options;
    }
    static std::vector<std::string> with_program(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), SHELL_OUT_PROGRAM_BINARY);
        return arguments;
    }
    PtySession session_;
};

// The CPU time the process has used, in clock ticks (utime + stime of /proc/PID/stat).
long cpu_ticks(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) utime = std::stol(field);
        if (i == 15) stime = std::stol(field);
    }
    return utime + stime;
}

TEST(ForkedChild, EndsWithoutTouchingTheTerminalOrLeavingAThreadSpinning) {
    ShellOut program({"fork"});
    PtySession& session = program.session();
    ASSERT_TRUE(program.shows_its_screen("back 3")) << session.screen().text();
    const VtModes during = session.screen().modes();
    EXPECT_TRUE(during.alt_screen);
    EXPECT_NE(during.mouse, testing_support::MouseTracking::off);
    EXPECT_FALSE(
        testing_support::termios_difference(session.initial_termios(), session.termios()).empty())
        << "the terminal is still raw";
    const long before = cpu_ticks(session.pid());
    std::this_thread::sleep_for(milliseconds(500));
    // A spinning thread would take about 50 ticks in that time.
    EXPECT_LT(cpu_ticks(session.pid()) - before, 10);
    EXPECT_EQ(session.screen().modes(), during);
    session.send("q");
    EXPECT_EQ(session.wait_exit(kPatience), 0);
    program.expect_terminal_as_before();
}

struct TypedCase {
    friend void PrintTo(const TypedCase& c, std::ostream* out) { *out << c.name; }
    const char* name;
    std::string typed;
    std::string echoed;
    int status;
};

class SystemCommand : public testing::TestWithParam<TypedCase> {};

// The command reads the terminal in the user's own settings: a line, Ctrl-C, Ctrl-D all reach it.
TEST_P(SystemCommand, HasTheTerminalAndTheProgramsScreenComesBack) {
    ShellOut program({"system"});
    PtySession& session = program.session();
    ASSERT_TRUE(program.terminal_given_back()) << session.screen().text();
    session.send(GetParam().typed);
    ASSERT_TRUE(program.shows_its_screen("back " + std::to_string(GetParam().status)))
        << session.screen().text();

    EXPECT_TRUE(session.screen().contains("ready")) << "the whole screen is drawn again";
    // Between leaving the program's screen and coming back to it: what was typed, echoed by the
    // terminal's own settings, then what the command wrote.
    const std::string& output = session.output();
    const std::size_t left = output.find("\x1b[?1049l");
    const std::size_t back = output.find("\x1b[?1049h", left);
    ASSERT_NE(back, std::string::npos);
    const std::string meanwhile = output.substr(left, back - left);
    if (!GetParam().echoed.empty()) {
        const std::size_t echo = meanwhile.find(GetParam().echoed);
        ASSERT_NE(echo, std::string::npos) << meanwhile;
        EXPECT_NE(meanwhile.find(GetParam().echoed, echo + 1), std::string::npos) << meanwhile;
    }
    session.send("q");
    EXPECT_EQ(session.wait_exit(kPatience), 0);
    program.expect_terminal_as_before();
}

INSTANTIATE_TEST_SUITE_P(Typed, SystemCommand,
                         testing::Values(TypedCase{"Line", "typed words\r", "typed words", 0},
                                         TypedCase{"Interrupt", "\x03", "", 130},
                                         TypedCase{"EndOfInput", "\x04", "", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Spawn, WaitsForTheCommandOnTheTerminalAndReturnsItsStatus) {
    ShellOut program({"spawn"});
    PtySession& session = program.session();
    ASSERT_TRUE(program.shows_its_screen("back 3")) << session.screen().text();
    const std::string& output = session.output();
    const std::size_t left = output.find("\x1b[?1049l");
    ASSERT_NE(left, std::string::npos);
    EXPECT_NE(output.find("spawned", left), std::string::npos);
    session.send("q");
    EXPECT_EQ(session.wait_exit(kPatience), 0);
    program.expect_terminal_as_before();
}

TEST(Exec, GivesTheTerminalBackForGood) {
    ShellOut program({"exec"});
    PtySession& session = program.session();
    EXPECT_EQ(session.wait_exit(kPatience), 0);
    program.expect_terminal_as_before();
    EXPECT_TRUE(session.wait_for_text("x", kPatience));
    EXPECT_EQ(session.screen().row_utf8(2).substr(0, 1), "x") << session.screen().text();
}

TEST(OutlivingChild, StartedBySystemWritesToTheTerminal) {
    ShellOut program({"outlive"}, true);
    PtySession& session = program.session();
    EXPECT_EQ(session.wait_exit(kPatience), 0);
    program.expect_terminal_as_before();
    EXPECT_TRUE(session.wait_for_text("outlived", kPatience)) << session.screen().text();
}

TEST(OutlivingChild, ForkedWritesFailAndNeverBlock) {
    const std::string report = (std::filesystem::temp_directory_path() /
                                ("shell-out-" + std::to_string(::getpid()) + ".txt"))
                                   .string();
    std::filesystem::remove(report);
    ShellOut program({"writer", report}, true);
    PtySession& session = program.session();
    EXPECT_EQ(session.wait_exit(kPatience), 0);
    program.expect_terminal_as_before();
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!std::filesystem::exists(report) && std::chrono::steady_clock::now() < deadline) {
        session.pump(milliseconds(50));
    }
    std::ifstream in(report);
    std::string said;
    std::getline(in, said);
    std::filesystem::remove(report);
    EXPECT_EQ(said, "256 of 256 failed");
    EXPECT_FALSE(session.screen().contains("xxxxxxxx"));
}

}  // namespace
