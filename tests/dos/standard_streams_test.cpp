// The standard streams of a DOS-era program connected to the console on the headless host, whose
// streams count as the screen's terminal here: output at the cursor in order with the console
// calls, lines of input with echo and DOS's editing, end of file, and delay taking keys.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include <pickwell/dos.h>
#include <pickwell/keyboard_layout.h>

#include "tests/dos/dos_fixture.h"
#include "tests/dos/stream_program.h"
#include "tests/support/file_text.h"
#include "tests/support/screen.h"

namespace dos_test {
namespace {

namespace keys = console_test::keys;
namespace scan = pickwell::console::scan;
using pickwell::console::IdleSleep;
using pickwell::console::InputEvent;
using pickwell::console::PcSettings;
using pickwell::console::ProgramOutput;

// `length` characters of the screen from (col, row), 1-based.
std::string text_at(int col, int row, std::size_t length) {
    return testing_support::text_at(row, col, col + static_cast<int>(length) - 1);
}

const PcSettings kDosSettings{IdleSleep::until_timer_tick, ProgramOutput::dos_text};

class StandardStreamsTest : public DosTest {
  protected:
    void SetUp() override {
        DosTest::SetUp();
        connect(true, kDosSettings);
    }
    void TearDown() override {
        connect(false, {});
        DosTest::TearDown();
    }
    void connect(bool shares, const PcSettings& settings) {
        host().share_terminal(shares);
        pickwell::console::set_pc_settings(settings);
    }
};

std::vector<InputEvent> ctrl(char letter) {
    const auto key = pickwell::console::key_for_ascii(static_cast<std::uint8_t>(letter));
    return keys::stroke(key->scan, false, true);
}

std::vector<InputEvent> backspace() {
    return keys::stroke(scan::kBackspace);
}

// What stdin gives up to the end of a line or of the file.
struct ReadBack {
    std::string bytes;
    bool end_of_file = false;
    friend bool operator==(const ReadBack&, const ReadBack&) = default;
};

ReadBack read_line_back() {
    ReadBack read;
    for (int c = std::getchar(); c != EOF; c = std::getchar()) {
        read.bytes += static_cast<char>(c);
        if (c == '\n') return read;
    }
    read.end_of_file = true;
    std::clearerr(stdin);
    return read;
}

TEST_F(StandardStreamsTest, OutputLandsAtTheCursorInOrderWithTheConsoleCalls) {
    struct Placed {
        int col, row;
        const char* text;
    };
    const std::vector<Placed> expected{
        {3, 5, "A-printf"},
        {3, 10, "B-flushed"},
        {3, 15, "C-puts"},
        {3, 20, "D-cout7"},
        {42, 5, "in window"},
        {41, 6, "cerr+stderr"},
        {41, 7, "0123456789abcdefghij"},
        {41, 8, "KLMNO"},
        {41, 9, "clog"},
        {1, 24, "done"},
        {61, 7, " "},
    };
    host().checkpoint([&] {
        for (const Placed& placed : expected)
            EXPECT_EQ(text_at(placed.col, placed.row, std::strlen(placed.text)), placed.text)
                << "at column " << placed.col << ", row " << placed.row;
        EXPECT_EQ(text_at(1, 16, 6), "      ") << "puts ended its line";
    });
    host().push(keys::text("x"));
    stream_program::place_output();
}

TEST_F(StandardStreamsTest, ScanfFgetsGetcharAndCinReadEchoedLinesUntilTheEndOfFile) {
    host().checkpoint([this] { EXPECT_TRUE(host().reading_line()); });
    host().push(keys::text("4x")).push(backspace()).push(keys::text("2")).push(keys::enter());
    host().push(keys::text("Ann Lee")).push(keys::enter());
    host().push(keys::text("q")).push(keys::enter());
    host().push(keys::text("hello world")).push(keys::enter());
    host().push(keys::text("ab")).push(keys::enter()).push(keys::text("c")).push(ctrl('z'));
    host().push(keys::enter());
    const std::vector<std::string> rows{
        "Number: 42 ", "scanf 1 42", "Name: Ann Lee",     "fgets [Ann Lee]",
        "Key: q",      "getchar q",  "Word: hello world", "cin [hello]",
        "More: ab",    "c^Z",        "4 before the end",  "done",
    };
    host().checkpoint([&] {
        EXPECT_FALSE(host().reading_line());
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(text_at(1, static_cast<int>(i) + 1, rows[i].size()), rows[i]);
    });
    host().push(keys::text("x"));
    stream_program::read_input();
}

TEST_F(StandardStreamsTest, LineEditingAndTheEndsOfALine) {
    struct Case {
        const char* name;
        std::vector<std::vector<InputEvent>> typed;
        ReadBack read;
        std::string echo;  // row 1 afterwards
    };
    const std::vector<Case> cases{
        {"enter", {keys::text("abc"), keys::enter()}, {"abc\n", false}, "abc"},
        {"ctrl-d ends at once", {keys::text("abc"), ctrl('d')}, {"abc", true}, "abc^D"},
        {"ctrl-d alone", {ctrl('d')}, {"", true}, "^D"},
        {"ctrl-z then enter", {ctrl('z'), keys::enter()}, {"", true}, "^Z"},
        {"text after ctrl-z is dropped",
         {keys::text("ab"), ctrl('z'), keys::text("cd"), keys::enter()},
         {"ab", true},
         "ab^Zcd"},
        {"esc starts afresh",
         {keys::text("ab"), keys::esc(), keys::text("cd"), keys::enter()},
         {"cd\n", false},
         "ab\\"},
        {"backspace takes back a tab and a ^X whole",
         {keys::text("a\t"), backspace(), ctrl('x'), backspace(), keys::text("c"), keys::enter()},
         {"ac\n", false},
         "ac      "},
        {"backspace on an empty line",
         {backspace(), keys::text("z"), keys::enter()},
         {"z\n", false},
         "z"},
        {"keys without a character are skipped",
         {keys::up(), keys::stroke(scan::kF1), keys::text("k"), keys::enter()},
         {"k\n", false},
         "k"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reinstall(true);
        connect(true, kDosSettings);
        for (const auto& events : c.typed)
            host().push(events);
        EXPECT_EQ(read_line_back(), c.read);
        EXPECT_EQ(text_at(1, 1, c.echo.size()), c.echo);
    }
}

TEST_F(StandardStreamsTest, AFullLineBeepsAtEveryKeyMore) {
    host().push(keys::text(std::string(130, 'w'))).push(keys::enter());
    EXPECT_EQ(read_line_back().bytes, std::string(127, 'w') + "\n");
    EXPECT_EQ(host().beeps(), 3);
}

TEST_F(StandardStreamsTest, AProgramWhoseFirstInputIsScanfShowsTheScreenBeforeItReads) {
    host().checkpoint([this] { EXPECT_GE(host().frames(), 1); });
    host().push(keys::text("77")).push(keys::enter());
    stream_program::scan_first();
    EXPECT_EQ(text_at(1, 1, 2), "77");
    EXPECT_EQ(text_at(1, 2, 6), "got 77");
}

TEST_F(StandardStreamsTest, StreamsGoToTheirDescriptorsUnlessTheyAreTheScreensTerminal) {
    struct Case {
        bool shares;
        ProgramOutput output;
        bool on_screen;
    };
    for (const Case c :
         {Case{true, ProgramOutput::dos_text, true}, Case{false, ProgramOutput::dos_text, false},
          Case{true, ProgramOutput::kept_until_exit, false}}) {
        SCOPED_TRACE(testing::Message() << "shares " << c.shares << ", DOS text "
                                        << (c.output == ProgramOutput::dos_text));
        reinstall(true);
        connect(c.shares, {IdleSleep::until_timer_tick, c.output});
        testing::internal::CaptureStdout();
        std::printf("mark");
        std::cout << "+cout";
        std::fflush(stdout);
        const std::string captured = testing::internal::GetCapturedStdout();
        EXPECT_EQ(captured, c.on_screen ? "" : "mark+cout");
        EXPECT_EQ(text_at(1, 1, 9) == "mark+cout", c.on_screen);
    }
}

TEST_F(StandardStreamsTest, OtherProgramsReadLinesThroughTheConsoleOnceTheyUsedTheScreen) {
    connect(true, {});
    // Until then the descriptor is read: here a pipe that holds one line.
    int pipe_fds[2];
    ASSERT_EQ(::pipe(pipe_fds), 0);
    ASSERT_EQ(::write(pipe_fds[1], "piped\n", 6), 6);
    ::close(pipe_fds[1]);
    const int saved_stdin = ::dup(STDIN_FILENO);
    ::dup2(pipe_fds[0], STDIN_FILENO);
    ::close(pipe_fds[0]);
    const ReadBack before = read_line_back();
    pickwell::putch(' ');
    pickwell::gotoxy(1, 1);
    host().push(keys::text("yes")).push(keys::enter());
    const ReadBack after = read_line_back();
    ::dup2(saved_stdin, STDIN_FILENO);
    ::close(saved_stdin);
    EXPECT_EQ(before, (ReadBack{"piped\n", false}));
    EXPECT_EQ(after, (ReadBack{"yes\n", false}));
    EXPECT_EQ(text_at(1, 1, 3), "yes");
}

TEST_F(StandardStreamsTest, AStreamHeldAfterTheMachineEndedWritesToItsDescriptor) {
    std::FILE* held = stdout;
    reinstall(true);  // the old machine gives the streams back; the new host does not share
    testing::internal::CaptureStdout();
    std::fputs("late", held);
    std::fflush(held);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "late");
    EXPECT_NE(text_at(1, 1, 4), "late");
}

TEST_F(StandardStreamsTest, FreopenTakesAStreamFromTheConsoleOntoAFile) {
    const std::string path = testing::TempDir() + "standard_streams_freopen.txt";
    // In a child: the reopened stream is the program's from then on.
    EXPECT_EXIT(
        {
            if (std::freopen(path.c_str(), "w", stdout) == nullptr) std::_Exit(2);
            std::printf("to the file");
            std::fflush(stdout);
            std::_Exit(text_at(1, 1, 4) == "to t" ? 3 : 0);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(testing_support::file_text(path), "to the file");
}

TEST_F(StandardStreamsTest, DelayKeepsTheKeysThatArriveMeanwhile) {
    host().push(keys::text("ok"));
    pickwell::delay(100);
    EXPECT_EQ(clock().sleeps(), 1);
    ASSERT_TRUE(pickwell::kbhit());
    EXPECT_EQ(pickwell::getch(), 'o');
    EXPECT_EQ(pickwell::getch(), 'k');
}

}  // namespace
}  // namespace dos_test
