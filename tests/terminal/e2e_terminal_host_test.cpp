// The terminal host seen from a terminal: the screen program runs in a pseudo-terminal whose
// output goes to libvterm. What the emulator shows must be what video memory holds, and however
// the program ends, the terminal must be left as it was found.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "hosts/terminal/ascii_stand_ins.h"
#include "tests/support/pty_session.h"
#include "tests/support/sanitizer.h"
#include "tests/terminal/screen_dump.h"
#include "text/cp437.h"

namespace testing_support {
namespace {

constexpr milliseconds kPatience{5000};
// How long the program may take to end, or to stop, after it was told to.
constexpr milliseconds kPromptly{1000};
// On its way out the program waits up to a second for the terminal's answer to a last query:
// a terminal that answers nothing is given that much more.
constexpr milliseconds kPromptlyWhenSilent = kPromptly + milliseconds(1000);
// What the test's "shell" printed before the program started; it must be there again after.
constexpr std::string_view kPrompt = "$ screen_program";

// ANSI colour numbers of the BIOS colours 0-7 (blue is 1 on the PC, 4 in ANSI).
constexpr int kAnsiOfBios[8] = {0, 4, 2, 6, 1, 5, 3, 7};

int ansi_colour(int bios) {
    return kAnsiOfBios[bios & 7] + (bios & 8);
}

using GlyphOf = char32_t (*)(std::uint8_t);

char32_t unicode_glyph(std::uint8_t b) {
    return pickwell::text::cp437_to_unicode(b);
}
char32_t ascii_glyph(std::uint8_t b) {
    return static_cast<char32_t>(pickwell::console::terminal::ascii_stand_in(b));
}

// Empty when the terminal shows `dump`; otherwise the first cells that differ. A blank's
// foreground cannot be seen, so it may be any.
std::string screen_difference(const VtScreen& screen, const ScreenDump& dump, GlyphOf glyph) {
    std::ostringstream out;
    int shown = 0;
    for (int row = 1; row <= ScreenDump::kRows; ++row) {
        for (int col = 1; col <= ScreenDump::kCols; ++col) {
            const std::uint8_t attr = dump.attr_at(col, row);
            const VtCell cell = screen.cell(col, row);
            const char32_t ch = glyph(dump.char_at(col, row));
            const bool same = cell.ch == ch && (ch == U' ' || cell.fg == ansi_colour(attr & 15)) &&
                              cell.bg == ansi_colour(attr >> 4 & 7) &&
                              cell.blink == ((attr & 0x80) != 0) && !cell.reverse;
            if (!same && shown++ < 5) {
                out << "(" << col << "," << row << ") byte " << int{dump.char_at(col, row)}
                    << " attr " << int{attr} << " shows U+" << std::hex
                    << static_cast<std::uint32_t>(cell.ch) << std::dec << " fg " << cell.fg
                    << " bg " << cell.bg << " blink " << cell.blink << " reverse " << cell.reverse
                    << "; ";
            }
        }
    }
    const VtModes& modes = screen.modes();
    if (modes.cursor_visible != (dump.cursor_type != 0)) out << "cursor visibility; ";
    if (dump.cursor_type != 0) {
        // The solid cursor is a block, the normal one the terminal's own: here its default, a
        // block too (what is sent for each is checked with the cursor's style).
        if (modes.cursor_shape != CursorShape::block) out << "cursor shape; ";
        if (screen.cursor() != VtScreen::Position{dump.cursor_col, dump.cursor_row}) {
            out << "cursor at " << screen.cursor().col << "," << screen.cursor().row
                << " instead of " << int{dump.cursor_col} << "," << int{dump.cursor_row} << "; ";
        }
    }
    return out.str();
}

// The screen program in a pty, with a directory of its own for its dumps.
class ScreenProgram {
  public:
    explicit ScreenProgram(unsigned seed, PtyOptions options = {}, GlyphOf glyph = unicode_glyph)
        : directory_(make_directory()),
          dump_path_(directory_ + "/screen.dump"),
          glyph_(glyph),
          session_({TERMINAL_SCREEN_PROGRAM_BINARY, std::to_string(seed), dump_path_},
                   std::move(options)) {
        session_.screen().feed(std::string(kPrompt) + "\r\n");
    }
    ~ScreenProgram() { std::filesystem::remove_all(directory_); }

    PtySession& session() { return session_; }
    VtScreen& screen() { return session_.screen(); }

    // Whether the frame of round `step` reaches the terminal within `timeout`.
    bool shows_step(std::uint32_t step, milliseconds timeout = kPatience) {
        return session_.wait_until(
            [&](const VtScreen& screen) {
                const auto dump = read_screen_dump(dump_path_);
                return dump && dump->step == step &&
                       screen_difference(screen, *dump, glyph_).empty();
            },
            timeout);
    }
    // What differs between the terminal and the last dump, for failure messages.
    std::string difference() const {
        const auto dump = read_screen_dump(dump_path_);
        if (!dump) return "no dump written";
        return "step " + std::to_string(dump->step) + ": " +
               screen_difference(session_.screen(), *dump, glyph_);
    }

  private:
    static std::string make_directory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "screen-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        return pattern;
    }

    std::string directory_;
    std::string dump_path_;
    GlyphOf glyph_;
    PtySession session_;
};

PtyOptions silent_terminal() {
    PtyOptions options;
    options.answer_queries = false;
    return options;
}

// Everything the host switches on is off again and the main screen is back as it was.
void expect_terminal_restored(ScreenProgram& program) {
    PtySession& session = program.session();
    session.wait_until(
        [](const VtScreen& screen) {
            return screen.modes() == VtModes{} && screen.pen() == VtCell{} &&
                   screen.row_utf8(1).starts_with(kPrompt);
        },
        kPromptly);
    EXPECT_EQ(termios_difference(session.initial_termios(), session.termios()), "");
    EXPECT_EQ(program.screen().modes(), VtModes{}) << describe(program.screen().modes());
    EXPECT_EQ(program.screen().pen(), VtCell{});
    EXPECT_EQ(program.screen().row_utf8(1).substr(0, kPrompt.size()), kPrompt);
}

TEST(TerminalHostScreen, ShowsVideoMemoryAfterRandomChanges) {
    for (const unsigned seed : {1u, 7u, 2024u}) {
        ScreenProgram program(seed);
        ASSERT_TRUE(program.shows_step(0)) << "seed " << seed << " " << program.difference();
        for (std::uint32_t step = 1; step <= 40; ++step) {
            program.session().send("n");
            ASSERT_TRUE(program.shows_step(step)) << "seed " << seed << " " << program.difference();
        }
    }
}

TEST(TerminalHostScreen, ShowsAsciiStandInsWithoutUtf8Locale) {
    PtyOptions options;
    options.env = {{"LANG", "C"}, {"LC_ALL", "C"}, {"LC_CTYPE", std::nullopt}};
    ScreenProgram program(5, options, ascii_glyph);
    ASSERT_TRUE(program.shows_step(0)) << program.difference();
    for (std::uint32_t step = 1; step <= 10; ++step) {
        program.session().send("n");
        ASSERT_TRUE(program.shows_step(step)) << program.difference();
    }
    const std::string& output = program.session().output();
    EXPECT_TRUE(std::all_of(output.begin(), output.end(),
                            [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
}

TEST(TerminalHostScreen, FirstFrameDoesNotWaitForASilentTerminal) {
    ScreenProgram program(3, silent_terminal());
    EXPECT_TRUE(program.shows_step(0, kPromptly)) << program.difference();
    program.session().send("n");
    EXPECT_TRUE(program.shows_step(1)) << program.difference();
    program.session().send("q");
    EXPECT_EQ(program.session().wait_exit(kPromptlyWhenSilent), 0);
    expect_terminal_restored(program);
}

TEST(TerminalHostScreen, ReadsTheTerminalWhenStandardInputIsRedirected) {
    PtyOptions options;
    options.stdin_from_null = true;
    ScreenProgram program(4, options);
    ASSERT_TRUE(program.shows_step(0)) << program.difference();
    program.session().send("n");
    EXPECT_TRUE(program.shows_step(1)) << program.difference();
}

TEST(TerminalHostScreen, SitsAtTheTopLeftOfALargerTerminal) {
    PtyOptions options;
    options.cols = 100;
    options.rows = 30;
    ScreenProgram program(6, options);
    ASSERT_TRUE(program.shows_step(0)) << program.difference();
    program.session().send("n");
    EXPECT_TRUE(program.shows_step(1)) << program.difference();
}

TEST(TerminalHostScreen, RedrawsEverythingWhenTheTerminalGrowsBack) {
    ScreenProgram program(8);
    ASSERT_TRUE(program.shows_step(0)) << program.difference();
    // Shrinking cuts the emulator's rows and columns; growing back leaves them blank.
    program.session().resize(60, 20);
    program.session().wait_quiet(milliseconds(50), kPatience);
    program.session().resize(80, 25);
    EXPECT_TRUE(program.shows_step(0)) << program.difference();
    program.session().send("n");
    EXPECT_TRUE(program.shows_step(1)) << program.difference();
}

struct ExitPath {
    const char* name;
    std::function<void(PtySession&)> trigger;
    int status;
    friend void PrintTo(const ExitPath& path, std::ostream* out) { *out << path.name; }
};

std::function<void(PtySession&)> typing(std::string bytes) {
    return [bytes](PtySession& session) { session.send(bytes); };
}
std::function<void(PtySession&)> signalling(int signal) {
    return [signal](PtySession& session) { session.kill(signal); };
}

class TerminalHostExit : public testing::TestWithParam<std::tuple<ExitPath, bool>> {};

TEST_P(TerminalHostExit, RestoresTheTerminal) {
    const auto& [path, answering] = GetParam();
    if (sanitizer_owns(path.status - 128)) GTEST_SKIP() << "sanitizer build";
    ScreenProgram program(11, answering ? PtyOptions{} : silent_terminal());
    ASSERT_TRUE(program.shows_step(0)) << program.difference();
    program.session().send("n");
    ASSERT_TRUE(program.shows_step(1)) << program.difference();
    path.trigger(program.session());
    EXPECT_EQ(program.session().wait_exit(answering ? kPromptly : kPromptlyWhenSilent),
              path.status);
    expect_terminal_restored(program);
}

const ExitPath kExitPaths[] = {
    {"ReturnFromMain", typing("q"), 0},
    {"ExitFromInside", typing("x"), 3},
    {"UncaughtException", typing("t"), 128 + SIGABRT},
    {"CtrlC", typing("\x03"), 130},
    {"Sigterm", signalling(SIGTERM), 128 + SIGTERM},
    {"Sighup", signalling(SIGHUP), 128 + SIGHUP},
    {"Sigquit", signalling(SIGQUIT), 128 + SIGQUIT},
    {"Sigsegv", signalling(SIGSEGV), 128 + SIGSEGV},
};

INSTANTIATE_TEST_SUITE_P(Paths, TerminalHostExit,
                         testing::Combine(testing::ValuesIn(kExitPaths), testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "Answering" : "Silent");
                         });

class TerminalHostSuspend : public testing::TestWithParam<ExitPath> {};

TEST_P(TerminalHostSuspend, RestoresTheTerminalAndRedrawsOnContinue) {
    ScreenProgram program(13);
    ASSERT_TRUE(program.shows_step(0)) << program.difference();
    GetParam().trigger(program.session());
    // The stop waits for the terminal's answer as the way out does; on a loaded machine that
    // answer may come late, and a stop that never comes still fails.
    ASSERT_TRUE(program.session().wait_stopped(kPromptlyWhenSilent));
    expect_terminal_restored(program);

    // The shell's own output meanwhile, and a terminal that clears the alternate screen when it
    // is entered: only a full redraw brings the picture back.
    program.screen().feed("[1]+ Stopped\r\n$ fg\r\n\x1b[?1049h\x1b[2J\x1b[?1049l");
    program.session().kill(SIGCONT);
    ASSERT_TRUE(program.shows_step(0)) << program.difference();
    EXPECT_TRUE(program.screen().modes().alt_screen);
    program.session().send("n");
    EXPECT_TRUE(program.shows_step(1)) << program.difference();
    program.session().send("q");
    EXPECT_EQ(program.session().wait_exit(kPromptly), 0);
    EXPECT_EQ(termios_difference(program.session().initial_termios(), program.session().termios()),
              "");
    EXPECT_EQ(program.screen().modes(), VtModes{}) << describe(program.screen().modes());
}

INSTANTIATE_TEST_SUITE_P(Ways, TerminalHostSuspend,
                         testing::Values(ExitPath{"Sigtstp", signalling(SIGTSTP), 0},
                                         ExitPath{"CtrlZ", typing("\x1a"), 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TerminalHostHangup, EndsTheProgramWhenTheTerminalGoesAway) {
    for (const bool signalled : {true, false}) {
        PtyOptions options;
        options.forward_hangup = signalled;
        ScreenProgram program(17, options);
        ASSERT_TRUE(program.shows_step(0)) << program.difference();
        program.session().hangup();
        EXPECT_TRUE(program.session().wait_exit(kPromptly).has_value())
            << (signalled ? "SIGHUP" : "end of input");
    }
}

}  // namespace
}  // namespace testing_support
