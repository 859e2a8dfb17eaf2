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
    explicit RunProgram(const std::string& what, PtyOptions options = {})
        : session_({TERMINAL_RUN_PROGRAM_BINARY, what}, std::move(options)) {}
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

// Characters beyond code page 437 stay on the last screen as the program showed them: in UTF-8
// (a wide one once, a letter and its mark together) where the locale is UTF-8, else as video
// memory's bytes: a '?' for each cell of a character beyond code page 437, a letter without its
// mark.
TEST(ProgramOutput, TheLastScreenKeepsCharactersOfEveryScript) {
    struct Case {
        const char* locale;
        std::string_view shown;
    };
    for (const Case& c :
         {Case{"C.UTF-8", "\u4F60\u597D \U0001F44B e\u0301 done"}, Case{"C", "???? ?? e done"}}) {
        PtyOptions options;
        options.env = {{"LANG", c.locale}, {"LC_ALL", c.locale}};
        RunProgram program("scripts", options);
        ASSERT_TRUE(program.shows_on_its_screen("done")) << c.locale;
        program.session().send("k");
        ASSERT_EQ(program.ends(), 0) << c.locale;
        // Written as one run of text, which the frame writer never sends for such cells (each is
        // followed by a cursor move).
        const std::string& output = program.session().output();
        EXPECT_NE(output.find(std::string("  ").append(c.shown).append("\r\n")), std::string::npos)
            << c.locale;
        EXPECT_NE(program.on_main_screen(c.locale[1] == '.' ? "\u4F60" : "???? ??"),
                  std::string::npos)
            << c.locale << "\n"
            << program.screen().text();
    }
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

// Kept output is text after the terminal was given back: nothing in it changes the terminal's
// state, whatever the program wrote, a sequence left open at the end included.
TEST(ProgramOutput, KeptOutputIsShownAsTextThatChangesNothing) {
    RunProgram program("escapes");
    program.session().screen().feed("\x1b]2;the user's title\x07");
    ASSERT_TRUE(program.shows_on_its_screen(kProgramScreen));
    program.session().send("k");
    ASSERT_EQ(program.ends(), 0);
    program.session().settle(milliseconds(100));
    const VtScreen& screen = program.screen();
    EXPECT_EQ(screen.modes(), VtModes{}) << describe(screen.modes());
    EXPECT_EQ(screen.pen(), VtCell{});
    EXPECT_EQ(screen.title(), "the user's title");
    // The last screen is still there: "clear" did not erase it.
    EXPECT_NE(program.on_main_screen(kProgramScreen), std::string::npos) << screen.text();
    for (const std::string_view shown :
         {"first ^[[?1049h^[]2;a stolen title^G^[[?1000h^[[?1006h^[[?25lGrüß \uFFFD\uFFFD( bad",
          "\uFFFD^[[2J^[[3Jlast line", "^[[?10"}) {
        EXPECT_NE(program.on_main_screen(shown), std::string::npos) << shown << "\n"
                                                                    << screen.text();
    }
    // The tab and the line end passed as they are.
    EXPECT_NE(program.session().output().find("bad\tend\r\n"), std::string::npos);
    // Whatever follows is read as text.
    program.session().screen().feed("after");
    EXPECT_NE(program.on_main_screen("^[[?10^[[H^[[2J^[[3Jafter"), std::string::npos)
        << screen.text();
}

// Kept output over a link: a slow one (16 or 32 KB/s) passes only a part of the 64 KB kept in
// the second that writing it may take, so the oldest part is left out, a line says how much, and
// the newest arrives; a fast one with a long round trip (a remote shell) gets it all, the
// answers' delay not taken for a slow link. The way out stays bounded in time.
struct LinkCase {
    const char* name;
    std::size_t bytes_per_second;
    milliseconds latency;
    bool cut;
};

class KeptOutputOverALink : public testing::TestWithParam<LinkCase> {};

TEST_P(KeptOutputOverALink, TheNewestArrives) {
    PtyOptions options;
    options.bytes_per_second = GetParam().bytes_per_second;
    options.latency = GetParam().latency;
    RunProgram program("flood", options);
    ASSERT_TRUE(program.shows_on_its_screen(kProgramScreen));
    program.session().send("k");
    const auto asked = std::chrono::steady_clock::now();
    ASSERT_EQ(program.ends(), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(4));
    EXPECT_TRUE(program.session().wait_for_text("flood end", std::chrono::seconds(5)))
        << program.screen().text();
    // The line for what the 64 KB kept left out, then the line for what the link did.
    const std::string& output = program.session().output();
    const std::size_t kept_cut = output.find(" bytes of earlier output cut]");
    ASSERT_NE(kept_cut, std::string::npos);
    const bool link_cut =
        output.find(" bytes of earlier output cut]", kept_cut + 1) != std::string::npos;
    EXPECT_EQ(link_cut, GetParam().cut);
    // No more than a slow link passes in about two seconds came.
    if (GetParam().cut) {
        EXPECT_LT(output.size(), 2 * GetParam().bytes_per_second);
    }
}

INSTANTIATE_TEST_SUITE_P(Links, KeptOutputOverALink,
                         testing::Values(LinkCase{"Slow16KBps", 16 * 1024, milliseconds(0), true},
                                         LinkCase{"Slow32KBps", 32 * 1024, milliseconds(0), true},
                                         LinkCase{"FastFarAway", 0, milliseconds(50), false}),
                         [](const auto& info) { return std::string(info.param.name); });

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
