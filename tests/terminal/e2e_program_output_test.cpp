// Programs other than the menu demos, run in a pseudo-terminal: what they write to standard
// output and standard error never crosses the emulated screen and is on the main screen after
// they end (or, as DOS text, on the emulated screen), they compute and wait for times without
// being put to sleep, and the screen they leave stays on the terminal.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/pty_session.h"

namespace testing_support {
namespace {

constexpr milliseconds kPatience{20000};
constexpr std::string_view kProgramScreen = "the program's screen";

// The run program in a pty, doing `what`.
class RunProgram {
  public:
    explicit RunProgram(const std::string& what) : session_({TERMINAL_RUN_PROGRAM_BINARY, what}) {}
    PtySession& session() { return session_; }
    const VtScreen& screen() const { return session_.screen(); }

    // Waits until the emulated screen (the alternate one) shows `text`.
    bool shows_on_its_screen(std::string_view text) {
        return session_.wait_until(
            [&](const VtScreen& screen) {
                return screen.modes().alt_screen && screen.contains(text);
            },
            kPatience);
    }
    std::optional<int> ends() { return session_.wait_exit(kPatience); }
    // Where `text` is in what the main screen shows now; npos when it is not there.
    std::size_t on_main_screen(std::string_view text) const {
        EXPECT_FALSE(screen().modes().alt_screen);
        return screen().text().find(text);
    }

  private:
    PtySession session_;
};

TEST(ProgramOutput, APrintedReportIsKeptForTheMainScreenAfterTheLastScreen) {
    RunProgram program("report");
    ASSERT_TRUE(program.shows_on_its_screen(kProgramScreen));
    EXPECT_FALSE(program.screen().contains("report line")) << program.screen().text();
    program.session().send("k");
    ASSERT_EQ(program.ends(), 0);
    const std::size_t last_screen = program.on_main_screen(kProgramScreen);
    const std::size_t first = program.on_main_screen("report line 1");
    const std::size_t third = program.on_main_screen("report line 3");
    ASSERT_NE(last_screen, std::string::npos) << program.screen().text();
    ASSERT_NE(first, std::string::npos) << program.screen().text();
    ASSERT_NE(third, std::string::npos) << program.screen().text();
    EXPECT_LT(last_screen, first);
    EXPECT_LT(first, third);
}

TEST(ProgramOutput, ACrashMessageIsSeenAndNoLastScreenAfterASignal) {
    RunProgram program("crash");
    ASSERT_EQ(program.ends(), 128 + SIGABRT);
    EXPECT_NE(program.on_main_screen("fatal: the sky fell"), std::string::npos)
        << program.screen().text();
    EXPECT_EQ(program.on_main_screen(kProgramScreen), std::string::npos);
}

TEST(ProgramOutput, AFloodOfOutputNeverBlocksAndIsCutToItsEnd) {
    RunProgram program("flood");
    ASSERT_TRUE(program.shows_on_its_screen(kProgramScreen)) << "the program blocked writing";
    program.session().send("k");
    ASSERT_EQ(program.ends(), 0);
    EXPECT_NE(program.on_main_screen("flood end"), std::string::npos) << program.screen().text();
    // 10,000 lines of 100 bytes and the last line; the last 64 KB are kept.
    const std::string cut =
        "[" + std::to_string(10'000 * 100 + 10 - 64 * 1024) + " bytes of earlier output cut]";
    EXPECT_NE(program.session().output().find(cut), std::string::npos);
}

TEST(ProgramOutput, StandardOutputStaysATerminal) {
    RunProgram program("isatty");
    ASSERT_TRUE(program.shows_on_its_screen(kProgramScreen));
    program.session().send("k");
    ASSERT_EQ(program.ends(), 0);
    EXPECT_NE(program.on_main_screen("standard output is a terminal: 1"), std::string::npos)
        << program.screen().text();
}

TEST(ProgramOutput, RedirectedOutputIsLeftAlone) {
    const std::string file = (std::filesystem::temp_directory_path() /
                              ("run-program-" + std::to_string(::getpid()) + ".txt"))
                                 .string();
    PtySession session(
        {"/bin/sh", "-c",
         std::string("exec '") + TERMINAL_RUN_PROGRAM_BINARY + "' report > " + file});
    ASSERT_TRUE(session.wait_for_text(std::string(kProgramScreen), kPatience));
    session.send("k");
    ASSERT_EQ(session.wait_exit(kPatience), 0);
    std::ifstream in(file);
    std::stringstream written;
    written << in.rdbuf();
    std::filesystem::remove(file);
    EXPECT_EQ(written.str(), "report line 1\nreport line 2\nreport line 3\n");
    EXPECT_FALSE(session.screen().contains("report line"));
}

TEST(ProgramOutput, DosTextIsOnTheScreenBeforeTheProgramWaitsForAKey) {
    RunProgram program("dos");
    ASSERT_TRUE(program.shows_on_its_screen("Press a key: "));
    // At the cursor (the top left after clrscr), in the current attribute: yellow on blue.
    const VtCell p = program.screen().cell(1, 1);
    EXPECT_EQ(p.ch, U'P');
    EXPECT_EQ(p.fg, 11);
    EXPECT_EQ(p.bg, 4);
    program.session().send("k");
    ASSERT_EQ(program.ends(), 0);
    EXPECT_NE(program.on_main_screen("Press a key: done"), std::string::npos)
        << program.screen().text();
}

TEST(ProgramRun, AProgramThatComputesWhileItPollsIsNeverPutToSleep) {
    RunProgram program("compute");
    ASSERT_EQ(program.ends(), 0) << "no key was pressed: only the work ends it";
    EXPECT_NE(program.on_main_screen("computed 250 steps"), std::string::npos)
        << program.screen().text();
}

TEST(ProgramRun, AProgramThatWaitsForATimeEndsOnTimeUnderTheTickSetting) {
    const auto start = std::chrono::steady_clock::now();
    RunProgram program("wait");
    ASSERT_EQ(program.ends(), 0) << "without the tick setting it would sleep until a key";
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took, milliseconds(500));
    // A tick late at most; the bound is generous for a loaded machine.
    EXPECT_LT(took, milliseconds(500) + std::chrono::seconds(5));
    EXPECT_NE(program.on_main_screen("waited half a second"), std::string::npos)
        << program.screen().text();
}

TEST(ProgramRun, TheOutOfMemoryMessageStaysOnTheMainScreen) {
    RunProgram program("no_memory");
    ASSERT_EQ(program.ends(), 1);
    EXPECT_NE(program.on_main_screen("Not enough memory in heap for gettext"), std::string::npos)
        << program.screen().text();
}

}  // namespace
}  // namespace testing_support
