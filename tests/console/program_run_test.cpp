// Programs that are not menu programs on the headless host: one that computes while it polls
// runs to its end, one that waits for a time ends under the tick setting, and what a program
// writes as DOS text reaches the screen before its next frame.
#include <time.h>

#include <chrono>
#include <string>

#include "tests/console/console_fixture.h"
#include "tests/support/screen.h"

namespace console_test {
namespace {

using pickwell::console::IdleSleep;
using pickwell::console::ProgramOutput;
using pickwell::console::ScriptExhausted;
using testing_support::attr_at;
using testing_support::text_at;

std::chrono::nanoseconds thread_cpu() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// A step of real work: a millisecond of this thread's CPU time.
void work_a_millisecond() {
    const auto start = thread_cpu();
    while (thread_cpu() - start < std::chrono::milliseconds(1)) {
    }
}

class ProgramRunTest : public ConsoleTest {
  protected:
    void TearDown() override { pickwell::console::set_pc_settings({}); }
};

TEST_F(ProgramRunTest, AProgramThatComputesWhileItPollsRunsToItsEnd) {
    // The script is empty: a query that waited would throw.
    int steps = 0;
    while (!kbhit() && steps < 100) {
        work_a_millisecond();
        ++steps;
    }
    EXPECT_EQ(steps, 100);
}

// Asks kbhit() until `duration` of wall-clock time has passed; how long that took.
std::chrono::steady_clock::duration wait_for(std::chrono::milliseconds duration) {
    const auto start = std::chrono::steady_clock::now();
    while (!kbhit() && std::chrono::steady_clock::now() - start < duration) {
    }
    return std::chrono::steady_clock::now() - start;
}

TEST_F(ProgramRunTest, AProgramThatWaitsForATimeEndsOnTimeUnderTheTickSetting) {
    pickwell::console::set_pc_settings({.idle_sleep = IdleSleep::until_timer_tick});
    const auto took = wait_for(std::chrono::milliseconds(300));
    EXPECT_GE(took, std::chrono::milliseconds(300));
    // One tick late at most; the bound is generous for a loaded machine.
    EXPECT_LT(took, std::chrono::milliseconds(300) + std::chrono::seconds(5));
}

TEST_F(ProgramRunTest, WithoutTheTickSettingAnIdleProgramSleepsUntilInput) {
    EXPECT_THROW(wait_for(std::chrono::milliseconds(300)), ScriptExhausted);
}

struct DosTextCase {
    const char* name;
    const char* bytes;
    int col, row;          // where the text starts
    const char* row_text;  // what that row then shows from column 1
    int cursor_col, cursor_row;
};

class DosTextTest : public ConsoleTest, public ::testing::WithParamInterface<DosTextCase> {};

TEST_P(DosTextTest, WritesAtTheCursorInTheCurrentAttribute) {
    const DosTextCase& c = GetParam();
    textattr(0x1E);
    gotoxy(c.col, c.row);
    pickwell::console::machine().write_dos_text(c.bytes);
    const std::string expected = c.row_text;
    EXPECT_EQ(text_at(c.row, 1, static_cast<int>(expected.size())), expected);
    EXPECT_EQ(attr_at(c.col, c.row), 0x1E);
    EXPECT_EQ(wherex(), c.cursor_col);
    EXPECT_EQ(wherey(), c.cursor_row);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DosTextTest,
    ::testing::Values(DosTextCase{"plain", "abc", 1, 3, "abc", 4, 3},
                      DosTextCase{"backspace_moves_back", "abc\bX", 1, 3, "abX", 4, 3},
                      DosTextCase{"tab_to_the_eighth_column", "a\tb", 1, 3, "a       b", 10, 3},
                      DosTextCase{"tab_from_a_tab_stop", "abcdefgh\tc", 1, 3, "abcdefgh        c",
                                  18, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramRunTest, DosTextAfterANewlineStartsTheNextRowAtColumnOne) {
    gotoxy(5, 3);
    pickwell::console::machine().write_dos_text("ab\ncd");
    EXPECT_EQ(text_at(3, 5, 6), "ab");
    EXPECT_EQ(text_at(4, 1, 2), "cd");
}

TEST_F(ProgramRunTest, DosTextScrollsTheScreenUp) {
    gotoxy(1, 25);
    pickwell::console::machine().write_dos_text("last\n");
    EXPECT_EQ(text_at(24, 1, 4), "last");
    EXPECT_EQ(wherey(), 25);
}

TEST_F(ProgramRunTest, ABellInDosTextBeeps) {
    pickwell::console::machine().write_dos_text("\a");
    EXPECT_EQ(host().beeps(), 1);
}

// Hands the machine what a program wrote, as the terminal host does.
class OutputHost : public pickwell::console::HeadlessHost {
  public:
    std::string program_output() override { return std::exchange(output, {}); }
    void present(const pickwell::console::Frame& frame) override {
        shown = static_cast<char>(frame.video.at(0, 0).ch);
        HeadlessHost::present(frame);
    }
    std::string output;
    char shown = 0;
};

TEST_F(ProgramRunTest, DosTextOutputIsOnTheFrameOfTheNextQuery) {
    auto host = std::make_unique<OutputHost>();
    OutputHost& output_host = *host;
    pickwell::console::install(std::move(host));
    output_host.push(keys::text("k"));
    pickwell::console::set_pc_settings({.output = ProgramOutput::dos_text});
    output_host.output = "Press a key: ";
    EXPECT_EQ(getch(), 'k');
    EXPECT_EQ(output_host.shown, 'P');
    EXPECT_EQ(text_at(1, 1, 13), "Press a key: ");
}

TEST_F(ProgramRunTest, KeptOutputIsNotTakenFromTheHost) {
    auto host = std::make_unique<OutputHost>();
    OutputHost& output_host = *host;
    pickwell::console::install(std::move(host));
    output_host.push(keys::text("k"));
    output_host.output = "kept";
    EXPECT_EQ(getch(), 'k');
    EXPECT_EQ(output_host.output, "kept");
    EXPECT_EQ(text_at(1, 1, 4), "    ");
}

}  // namespace
}  // namespace console_test
