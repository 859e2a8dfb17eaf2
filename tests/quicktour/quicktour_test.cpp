// quicktour run from start to end on the headless host: each scenario is a whole program run
// driven by keys and clicks, with checkpoints that read the screen while the program waits.
#include "quicktour/quicktour.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <pickwell/classic.h>
#include <pickwell/headless_host.h>

#include "tests/quicktour/quicktour_screens.h"
#include "tests/support/program_run.h"
#include "tests/support/screen.h"

namespace {

using pickwell::console::HeadlessHost;
using pickwell::console::InputEvent;
using testing_support::attr;
using testing_support::attr_at;
using testing_support::char_at;
using testing_support::text_at;
namespace keys = pickwell::console::keys;
namespace clicks = pickwell::console::clicks;
namespace qs = quicktour_screens;

constexpr std::uint8_t kIntroAttr = attr(14, 1);    // yellow on blue
constexpr std::uint8_t kMessageAttr = attr(15, 1);  // white on blue
constexpr std::uint8_t kMenuAttr = attr(0, 7);      // black on light gray
constexpr std::uint8_t kHotkeyAttr = attr(4, 7);    // red on light gray
constexpr std::uint8_t kBarAttr = attr(0, 2);       // black on green
constexpr std::uint8_t kBarHotkeyAttr = attr(4, 2);
constexpr std::uint8_t kShadowAttr = attr(8, 0);  // dark gray on black

void expect_row(int row, const std::string& text, std::uint8_t attribute, int from = 1,
                int to = 80) {
    EXPECT_EQ(text_at(row, from, to), text.substr(from - 1, to - from + 1)) << "row " << row;
    for (int col = from; col <= to; ++col)
        EXPECT_EQ(attr_at(col, row), attribute) << "column " << col << ", row " << row;
}

// Rows 1 to 19 show the introduction without its prompt, as after the first key; the menu's
// rectangle and shadow lie inside them, so this also says that closing restored them.
void expect_introduction_left() {
    for (int row = 1; row <= 19; ++row)
        expect_row(row, qs::introduction_row(row, false), kIntroAttr);
}

// The menu open with the bar on item `bar`: margins, frame, items, hotkey letters, shadow.
void expect_menu_open(int bar) {
    const auto frame_row = [](int row, std::uint8_t left, std::uint8_t line, std::uint8_t right) {
        EXPECT_EQ(char_at(qs::kFrameLeft, row), left) << "row " << row;
        for (int col = qs::kFrameLeft + 1; col < qs::kFrameRight; ++col)
            EXPECT_EQ(char_at(col, row), line) << "column " << col << ", row " << row;
        EXPECT_EQ(char_at(qs::kFrameRight, row), right) << "row " << row;
    };
    frame_row(qs::kMenuTop, 218, 196, 191);
    frame_row(qs::kMenuBottom, 192, 196, 217);
    // The margins are blanks on the menu's background (their foreground is the caller's).
    for (int row = qs::kMenuTop; row <= qs::kMenuBottom; ++row) {
        for (int col : {qs::kMenuLeft, qs::kMenuRight}) {
            EXPECT_EQ(char_at(col, row), ' ') << "column " << col << ", row " << row;
            EXPECT_EQ(attr_at(col, row) >> 4, 7) << "column " << col << ", row " << row;
        }
        for (int col : {qs::kFrameLeft, qs::kFrameRight})
            EXPECT_EQ(attr_at(col, row), kMenuAttr) << "column " << col << ", row " << row;
    }
    for (int k = 0; k < 4; ++k) {
        const int row = qs::kFirstItemRow + k;
        EXPECT_EQ(char_at(qs::kFrameLeft, row), 179);
        EXPECT_EQ(char_at(qs::kFrameRight, row), 179);
        EXPECT_EQ(text_at(row, qs::kItemLeft, qs::kItemRight), qs::kItems[k]);
        const std::uint8_t text = k == bar ? kBarAttr : kMenuAttr;
        const std::uint8_t hotkey = k == bar ? kBarHotkeyAttr : kHotkeyAttr;
        // Blanks after a short name show only their background.
        for (int col = qs::kItemLeft; col <= qs::kItemRight; ++col) {
            const std::uint8_t expected = col == qs::kHotkeyColumns[k] ? hotkey : text;
            if (char_at(col, row) == ' ')
                EXPECT_EQ(attr_at(col, row) >> 4, expected >> 4)
                    << "column " << col << ", row " << row;
            else
                EXPECT_EQ(attr_at(col, row), expected) << "column " << col << ", row " << row;
        }
    }
    // The shadow keeps the introduction's characters and darkens them.
    const auto expect_shadow = [](int col, int row) {
        EXPECT_EQ(char_at(col, row), qs::introduction_row(row, false)[col - 1]);
        EXPECT_EQ(attr_at(col, row), kShadowAttr) << "column " << col << ", row " << row;
    };
    for (int row = qs::kMenuTop + 1; row <= qs::kMenuBottom + 1; ++row)
        for (int col : {qs::kMenuRight + 1, qs::kMenuRight + 2})
            expect_shadow(col, row);
    for (int col = qs::kMenuLeft + 2; col <= qs::kMenuRight; ++col)
        expect_shadow(col, qs::kMenuBottom + 1);
    for (int col : {qs::kMenuLeft, qs::kMenuLeft + 1})
        EXPECT_EQ(attr_at(col, qs::kMenuBottom + 1), kIntroAttr);
    EXPECT_EQ(attr_at(qs::kMenuRight + 1, qs::kMenuTop), kIntroAttr);
}

void expect_bar_on(int bar) {
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(attr_at(qs::kItemLeft + 1, qs::kFirstItemRow + k),
                  k == bar ? kBarAttr : kMenuAttr)
            << "item " << k;
}

void expect_rows_blank(int from, int to) {
    for (int row = from; row <= to; ++row) {
        EXPECT_EQ(text_at(row), std::string(80, ' ')) << "row " << row;
        for (int col = 1; col <= 80; ++col)
            EXPECT_EQ(attr_at(col, row) >> 4, 1) << col;
    }
}

// The message on row 20 from column 26 and the prompt on row 21 from column 25, both white on
// blue, and nothing else on either row.
void expect_message(std::string_view message) {
    std::string row20(80, ' ');
    row20.replace(qs::kMessageColumn - 1, message.size(), message);
    EXPECT_EQ(text_at(qs::kMessageRow), row20);
    for (int col = qs::kMessageColumn; col < qs::kMessageColumn + int(message.size()); ++col)
        EXPECT_EQ(attr_at(col, qs::kMessageRow), kMessageAttr) << "column " << col;
    std::string row21(80, ' ');
    row21.replace(qs::kPromptColumn - 1, qs::kPrompt.size(), qs::kPrompt);
    EXPECT_EQ(text_at(qs::kPromptRow), row21);
    for (int col = qs::kPromptColumn; col < qs::kPromptColumn + int(qs::kPrompt.size()); ++col)
        EXPECT_EQ(attr_at(col, qs::kPromptRow), kMessageAttr) << "column " << col;
}

void expect_exited(const testing_support::ProgramOutcome& outcome) {
    EXPECT_TRUE(outcome.exited_with(0)) << describe(outcome);
}

// Runs quicktour, then checks the console it leaves behind.
int run_then_check_restored_console() {
    const int status = quicktour::main();
    for (int row = 1; row <= 25; ++row)
        expect_row(row, std::string(80, ' '), attr(7, 0));
    const auto& video = pickwell::console::machine().video();
    EXPECT_EQ(video.cursor_shape(), pickwell::console::kNormalCursor);
    EXPECT_EQ(video.cursor_col(), 0);
    EXPECT_EQ(video.cursor_row(), 0);
    text_info info;
    gettextinfo(&info);
    EXPECT_EQ(info.attribute, attr(7, 0));
    return status;
}

const std::vector<InputEvent> kAnyKey = keys::text(" ");
const std::vector<InputEvent> kExit = keys::text("E");

TEST(Quicktour, IntroductionStandsInItsWindowOnBlueWithTheCursorOff) {
    expect_exited(testing_support::run_program(&quicktour::main, [](HeadlessHost& host) {
        host.checkpoint([] {
            for (int row = 1; row <= 25; ++row)
                expect_row(row, qs::introduction_row(row, true), kIntroAttr);
            EXPECT_EQ(pickwell::console::machine().video().cursor_shape(),
                      pickwell::console::kHiddenCursor);
        });
        host.push(kAnyKey).push(kExit);
    }));
}

TEST(Quicktour, FirstKeyErasesThePromptAndOpensTheMenuOverTheIntroduction) {
    expect_exited(testing_support::run_program(&quicktour::main, [](HeadlessHost& host) {
        host.push(kAnyKey).checkpoint([] {
            expect_row(qs::kIntroPromptRow, std::string(80, ' '), kIntroAttr);
            for (int row : {1, 9, 17, 19})
                expect_row(row, qs::introduction_row(row, false), kIntroAttr);
            expect_row(qs::kMenuTop, qs::introduction_row(qs::kMenuTop, false), kIntroAttr, 1,
                       qs::kMenuLeft - 1);
            expect_menu_open(0);
            EXPECT_EQ(pickwell::console::machine().video().cursor_shape(),
                      pickwell::console::kHiddenCursor);
        });
        host.push(kExit);
    }));
}

// A scripted run fails when the program returns before the script's end, so a checkpoint after
// the program's last wait can never pass unseen; the releases of the last stroke may remain.
TEST(ScriptedRun, FailsWhenTheProgramReturnsBeforeTheScriptsEnd) {
    struct Case {
        const char* name;
        std::vector<InputEvent> after_exit;
        testing_support::ProgramOutcome::Kind expected;
    };
    const InputEvent exit_press = kExit.front();
    const std::vector<Case> cases = {
        {"nothing", {}, testing_support::ProgramOutcome::Kind::exited},
        {"a key", keys::text("1"), testing_support::ProgramOutcome::Kind::steps_left},
        {"a click", clicks::at(40, 10), testing_support::ProgramOutcome::Kind::steps_left},
    };
    for (const Case& c : cases) {
        const auto outcome = testing_support::run_program(
            &quicktour::main,
            [&](HeadlessHost& host) { host.push(kAnyKey).push(exit_press).push(c.after_exit); });
        EXPECT_EQ(outcome.kind, c.expected) << c.name << ": " << describe(outcome);
    }
    const auto with_checkpoint =
        testing_support::run_program(&quicktour::main, [](HeadlessHost& host) {
            host.push(kAnyKey).push(kExit).checkpoint([] { ADD_FAILURE() << "never runs"; });
        });
    EXPECT_EQ(with_checkpoint.kind, testing_support::ProgramOutcome::Kind::steps_left)
        << describe(with_checkpoint);
}

struct Choice {
    const char* name;
    std::vector<InputEvent> events;
    std::string_view message;
};

void PrintTo(const Choice& choice, std::ostream* os) {
    *os << choice.name;
}

class QuicktourChoice : public testing::TestWithParam<Choice> {};

TEST_P(QuicktourChoice, ReportsItOnRow20WithThePromptBelowAndTheIntroductionRestored) {
    const Choice& choice = GetParam();
    expect_exited(testing_support::run_program(&quicktour::main, [&](HeadlessHost& host) {
        host.push(kAnyKey).push(choice.events).checkpoint([&] {
            expect_message(choice.message);
            expect_introduction_left();
        });
        host.push(kAnyKey).checkpoint([] {
            expect_rows_blank(qs::kMessageRow, qs::kPromptRow);
            expect_bar_on(0);
        });
        host.push(kExit);
    }));
}

std::vector<InputEvent> concat(std::initializer_list<std::vector<InputEvent>> parts) {
    std::vector<InputEvent> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

INSTANTIATE_TEST_SUITE_P(
    Ways, QuicktourChoice,
    testing::Values(Choice{"Hotkey1", keys::text("1"), qs::kOptionOne},
                    Choice{"Hotkey2", keys::text("2"), qs::kOptionTwo},
                    Choice{"Hotkey3", keys::text("3"), qs::kOptionThree},
                    Choice{"EnterOnTheFirstItem", keys::enter(), qs::kOptionOne},
                    Choice{"DownEnter", concat({keys::down(), keys::enter()}), qs::kOptionTwo},
                    Choice{"UpUpWrapsToOption3", concat({keys::up(), keys::up(), keys::enter()}),
                           qs::kOptionThree},
                    Choice{"ClickOnOption2", clicks::at(35, 12), qs::kOptionTwo},
                    Choice{"ClickOnTheLastColumnOfOption3", clicks::at(39, 13), qs::kOptionThree}),
    [](const testing::TestParamInfo<Choice>& info) { return std::string(info.param.name); });

TEST(Quicktour, EscWritesNoMessageButThePromptAndTheMenuComesBack) {
    expect_exited(testing_support::run_program(&quicktour::main, [](HeadlessHost& host) {
        host.push(kAnyKey).push(keys::esc()).checkpoint([] {
            expect_message("");
            expect_introduction_left();
        });
        host.push(kAnyKey).checkpoint([] {
            expect_rows_blank(qs::kMessageRow, qs::kPromptRow);
            expect_menu_open(0);
        });
        host.push(kExit);
    }));
}

TEST(Quicktour, ClicksOnTheFrameMarginAndOutsideDoNothing) {
    expect_exited(testing_support::run_program(&quicktour::main, [](HeadlessHost& host) {
        host.push(kAnyKey)
            .push(clicks::at(qs::kFrameLeft, 12))
            .push(clicks::at(35, qs::kMenuTop))
            .push(clicks::at(qs::kFrameRight, 13))
            .push(clicks::at(qs::kMenuLeft, 11))
            .push(clicks::at(35, qs::kMenuBottom))
            .push(clicks::at(5, 5))
            .checkpoint([] {
                expect_menu_open(0);
                expect_rows_blank(qs::kMessageRow, qs::kPromptRow);
            });
        host.push(kExit);
    }));
}

TEST(Quicktour, LongerMessageIsClearedBeforeAShorterOne) {
    expect_exited(testing_support::run_program(&quicktour::main, [](HeadlessHost& host) {
        host.push(kAnyKey).push(keys::text("1")).push(kAnyKey).checkpoint([] {
            expect_rows_blank(qs::kMessageRow, qs::kPromptRow);
        });
        host.push(keys::text("3")).checkpoint([] { expect_message(qs::kOptionThree); });
        host.push(kAnyKey).push(kExit);
    }));
}

// An extended key is two bytes; a prompt that took only the first would hand its scan code to
// the menu as a typed character, and ALT+M (0, 50) would choose the item with hotkey '2'.
TEST(Quicktour, ExtendedKeyAtAPromptIsDiscardedWhole) {
    expect_exited(testing_support::run_program(&quicktour::main, [](HeadlessHost& host) {
        host.push(keys::alt_with('m')).checkpoint([] {
            expect_menu_open(0);
            expect_rows_blank(qs::kMessageRow, qs::kPromptRow);
        });
        host.push(keys::text("1")).push(keys::alt_with('m')).checkpoint([] {
            expect_menu_open(0);
            expect_rows_blank(qs::kMessageRow, qs::kPromptRow);
        });
        host.push(kExit);
    }));
}

struct ExitWay {
    const char* name;
    std::vector<InputEvent> events;
};

void PrintTo(const ExitWay& way, std::ostream* os) {
    *os << way.name;
}

class QuicktourExit : public testing::TestWithParam<ExitWay> {};

// Exit shows no message and waits for no key: the script gives none, so a prompt would fail the
// run as one that waited after its script's end.
TEST_P(QuicktourExit, EndsAtOnceWithStatus0AndTheConsoleRestored) {
    const ExitWay& way = GetParam();
    expect_exited(testing_support::run_program(
        &run_then_check_restored_console,
        [&](HeadlessHost& host) { host.push(kAnyKey).push(way.events); }));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, QuicktourExit,
    testing::Values(ExitWay{"Hotkey", kExit}, ExitWay{"LowerCaseHotkey", keys::text("e")},
                    ExitWay{"UpEnter", concat({keys::up(), keys::enter()})},
                    ExitWay{"Click", clicks::at(33, 14)},
                    ExitWay{"AfterAMessage", concat({keys::text("2"), kAnyKey, kExit})}),
    [](const testing::TestParamInfo<ExitWay>& info) { return std::string(info.param.name); });

TEST(Quicktour, RunsOnTheKeyboardAloneWithoutAMouse) {
    testing_support::ProgramOptions no_mouse;
    no_mouse.mouse = false;
    expect_exited(testing_support::run_program(
        &quicktour::main,
        [](HeadlessHost& host) {
            host.push(kAnyKey).push(keys::down()).push(keys::enter()).checkpoint([] {
                expect_message(qs::kOptionTwo);
            });
            host.push(kAnyKey).push(kExit);
        },
        no_mouse));
}

}  // namespace
