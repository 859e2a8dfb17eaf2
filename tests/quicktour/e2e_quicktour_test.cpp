// The real quicktour binary in an 80x25 pseudo-terminal, typed at with the bytes a terminal
// sends and read back through a terminal emulator: what a person at the terminal sees.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "tests/quicktour/quicktour_screens.h"
#include "tests/support/pty_session.h"
#include "tests/support/terminal_checks.h"

namespace {

using testing_support::milliseconds;
using testing_support::PtySession;
using testing_support::VtScreen;
namespace qs = quicktour_screens;

constexpr milliseconds kPatience{5000};

// Console colour numbers as the ANSI palette indexes the terminal shows them in.
int ansi(int colour) {
    constexpr std::array<int, 8> kAnsi{0, 4, 2, 6, 1, 5, 3, 7};
    return kAnsi[colour & 7] + (colour & 8);
}

constexpr int kBlack = 0, kBlue = 1, kGreen = 2, kRed = 4, kLightGray = 7, kDarkGray = 8,
              kYellow = 14, kWhite = 15;

struct Colours {
    int fg;
    int bg;
};

// A person's view of the program: the session, and where the mouse pointer stands once the
// terminal has reported the mouse, since the pointer inverts the colours of its cell.
class QuicktourTerminal : public testing::Test {
  protected:
    explicit QuicktourTerminal(testing_support::PtyOptions options = {})
        : session_({QUICKTOUR_BINARY}, options) {}

    const VtScreen& screen() const { return session_.screen(); }

    void type(std::string_view bytes) { session_.send(bytes); }
    void click(int col, int row) {
        testing_support::click(session_, col, row);
        pointer_ = {col, row};
    }
    // A motion report with SGR button number `button` (32 + the button it claims held).
    void move(int button, int col, int row) {
        type("\x1b[<" + std::to_string(button) + ";" + std::to_string(col) + ";" +
             std::to_string(row) + "M");
        pointer_ = {col, row};
    }

    void wait_for(std::string_view text) {
        ASSERT_TRUE(session_.wait_for_text(text, kPatience)) << "never saw \"" << text << "\"\n"
                                                             << screen().text();
    }
    void wait_for_menu() {
        ASSERT_TRUE(session_.wait_until(
            [](const VtScreen& s) { return s.cell(qs::kFrameLeft, qs::kMenuTop).ch == U'┌'; },
            kPatience))
            << screen().text();
    }
    void wait_for_menu_gone() {
        ASSERT_TRUE(session_.wait_until(
            [](const VtScreen& s) { return s.cell(qs::kFrameLeft, qs::kMenuTop).ch != U'┌'; },
            kPatience))
            << screen().text();
    }
    void settle() { session_.wait_quiet(milliseconds{200}, kPatience); }

    void expect_colours(int col, int row, Colours colours) const {
        if (VtScreen::Position{col, row} == pointer_) return;
        const auto cell = screen().cell(col, row);
        EXPECT_EQ(cell.fg, ansi(colours.fg)) << "column " << col << ", row " << row;
        EXPECT_EQ(cell.bg, ansi(colours.bg)) << "column " << col << ", row " << row;
    }
    void expect_background(int col, int row, int bg) const {
        if (VtScreen::Position{col, row} == pointer_) return;
        EXPECT_EQ(screen().cell(col, row).bg, ansi(bg)) << "column " << col << ", row " << row;
    }

    // Rows 1 to 19 as the introduction left them: its text without the prompt, yellow on blue.
    void expect_introduction_left() const {
        for (int row = 1; row <= 19; ++row) {
            EXPECT_EQ(screen().row_utf8(row), qs::introduction_row(row, false));
            for (int col = 1; col <= 80; ++col) {
                if (screen().cell(col, row).ch == U' ')
                    expect_background(col, row, kBlue);
                else
                    expect_colours(col, row, {kYellow, kBlue});
            }
        }
    }
    void expect_blank_rows(int from, int to) const {
        for (int row = from; row <= to; ++row) {
            EXPECT_EQ(screen().row_utf8(row), std::string(80, ' ')) << "row " << row;
            for (int col = 1; col <= 80; ++col)
                expect_background(col, row, kBlue);
        }
    }
    // The message from column 26 of row 20 and the prompt from column 25 of row 21.
    void expect_message(std::string_view message) const {
        std::string row20(80, ' ');
        row20.replace(qs::kMessageColumn - 1, message.size(), message);
        EXPECT_EQ(screen().row_utf8(qs::kMessageRow), row20);
        for (int col = qs::kMessageColumn; col < qs::kMessageColumn + int(message.size()); ++col)
            if (message[col - qs::kMessageColumn] != ' ')
                expect_colours(col, qs::kMessageRow, {kWhite, kBlue});
        std::string row21(80, ' ');
        row21.replace(qs::kPromptColumn - 1, qs::kPrompt.size(), qs::kPrompt);
        EXPECT_EQ(screen().row_utf8(qs::kPromptRow), row21);
        for (int col = qs::kPromptColumn; col < qs::kPromptColumn + int(qs::kPrompt.size()); ++col)
            if (qs::kPrompt[col - qs::kPromptColumn] != ' ')
                expect_colours(col, qs::kPromptRow, {kWhite, kBlue});
    }
    void expect_bar_on(int bar) const {
        for (int k = 0; k < 4; ++k)
            expect_background(qs::kItemLeft + 1, qs::kFirstItemRow + k,
                              k == bar ? kGreen : kLightGray);
    }

    // Past the introduction to the menu.
    void start() {
        wait_for(qs::kIntroduction.back());
        type(" ");
        wait_for_menu();
    }
    // Chooses with `bytes` and checks the message, then goes on to the menu again.
    void choose(std::string_view bytes, std::string_view message) {
        type(bytes);
        wait_for(qs::kPrompt);
        wait_for_menu_gone();
        settle();
        expect_message(message);
        expect_introduction_left();
        type(" ");
        wait_for_menu();
    }
    void exit_and_expect_restored_terminal() {
        type("E");
        expect_restored_terminal();
    }
    void expect_restored_terminal() {
        testing_support::expect_restored_terminal(session_, kPatience);
    }

    PtySession session_;
    // Not drawn until the terminal reports the mouse; the driver's own start in the middle of
    // the screen (column 41, row 13) is not where the user's pointer is.
    std::optional<VtScreen::Position> pointer_;
};

TEST_F(QuicktourTerminal, IntroductionShowsInYellowOnBlueWithoutACursor) {
    wait_for(qs::kIntroduction.back());
    settle();
    for (int row = 1; row <= 25; ++row)
        EXPECT_EQ(screen().row_utf8(row), qs::introduction_row(row, true)) << "row " << row;
    for (int col = qs::kIntroLeft; col < qs::kIntroLeft + int(qs::kIntroduction[0].size()); ++col)
        if (screen().cell(col, qs::kIntroTop).ch != U' ')
            expect_colours(col, qs::kIntroTop, {kYellow, kBlue});
    expect_background(1, 1, kBlue);
    expect_background(80, 25, kBlue);
    EXPECT_FALSE(screen().modes().cursor_visible);
    type(" ");
    wait_for_menu();
    exit_and_expect_restored_terminal();
}

TEST_F(QuicktourTerminal, MenuShowsFrameBarHotkeysAndShadowAndThePromptIsGone) {
    start();
    settle();
    EXPECT_EQ(screen().row_utf8(qs::kIntroPromptRow), std::string(80, ' '));
    const std::array<std::u32string_view, 6> rows = {U" ┌────────┐ ", U" │Option 1│ ",
                                                     U" │Option 2│ ", U" │Option 3│ ",
                                                     U" │Exit    │ ", U" └────────┘ "};
    for (int k = 0; k < 6; ++k) {
        const int row = qs::kMenuTop + k;
        EXPECT_EQ(testing_support::to_utf8(screen().row(row).substr(qs::kMenuLeft - 1, 12)),
                  testing_support::to_utf8(rows[k]))
            << "row " << row;
        for (int col : {qs::kFrameLeft, qs::kFrameRight})
            expect_colours(col, row, {kBlack, kLightGray});
        for (int col : {qs::kMenuLeft, qs::kMenuRight})
            expect_background(col, row, kLightGray);
    }
    expect_colours(qs::kItemLeft, qs::kFirstItemRow, {kBlack, kGreen});  // "O" on the bar
    expect_colours(qs::kItemRight, qs::kFirstItemRow, {kRed, kGreen});   // its hotkey '1'
    expect_background(qs::kItemRight - 2, qs::kFirstItemRow, kGreen);    // the blank before it
    expect_colours(qs::kItemLeft, qs::kFirstItemRow + 1, {kBlack, kLightGray});
    expect_colours(qs::kItemRight, qs::kFirstItemRow + 1, {kRed, kLightGray});
    expect_colours(qs::kItemLeft, qs::kFirstItemRow + 3, {kRed, kLightGray});  // the 'E' of Exit
    // The shadow, two columns right and one row down: the introduction's own characters in
    // dark gray on black.
    const auto expect_shadow = [this](int col, int row) {
        const char32_t under = U'\0' + qs::introduction_row(row, false)[col - 1];
        EXPECT_EQ(screen().cell(col, row).ch, under) << "column " << col << ", row " << row;
        if (under == U' ')
            expect_background(col, row, kBlack);
        else
            expect_colours(col, row, {kDarkGray, kBlack});
    };
    for (int row = qs::kMenuTop + 1; row <= qs::kMenuBottom + 1; ++row)
        for (int col : {qs::kMenuRight + 1, qs::kMenuRight + 2})
            expect_shadow(col, row);
    for (int col = qs::kMenuLeft + 2; col <= qs::kMenuRight; ++col)
        expect_shadow(col, qs::kMenuBottom + 1);
    expect_background(qs::kMenuLeft + 1, qs::kMenuBottom + 1, kBlue);
    expect_background(qs::kMenuRight + 1, qs::kMenuTop, kBlue);
    exit_and_expect_restored_terminal();
}

TEST_F(QuicktourTerminal, LettersAndEnterChooseAndEachChoiceIsReported) {
    start();
    choose("1", qs::kOptionOne);
    choose("2", qs::kOptionTwo);
    choose("\r", qs::kOptionOne);
    exit_and_expect_restored_terminal();
}

TEST_F(QuicktourTerminal, ArrowKeysInNormalCursorModeMoveTheBar) {
    start();
    choose("\x1b[B\x1b[B\r", qs::kOptionThree);
    choose("\x1b[A\x1b[A\r", qs::kOptionThree);
    exit_and_expect_restored_terminal();
}

TEST_F(QuicktourTerminal, ArrowKeysInApplicationCursorModeMoveTheBar) {
    start();
    choose("\x1bOB\r", qs::kOptionTwo);
    choose("\x1bOA\x1bOA\r", qs::kOptionThree);
    exit_and_expect_restored_terminal();
}

TEST_F(QuicktourTerminal, EscShowsOnlyThePromptAndTheMenuComesBack) {
    start();
    choose("\x1b", "");
    settle();
    expect_bar_on(0);
    exit_and_expect_restored_terminal();
}

TEST_F(QuicktourTerminal, ClickOnAnItemChoosesIt) {
    start();
    click(35, 13);
    wait_for(qs::kOptionThree);
    settle();
    expect_message(qs::kOptionThree);
    expect_introduction_left();
    type(" ");
    wait_for_menu();
    exit_and_expect_restored_terminal();
}

TEST_F(QuicktourTerminal, ClickOnTheFrameDoesNothing) {
    start();
    click(qs::kFrameLeft, 12);
    click(35, qs::kMenuTop);
    settle();
    EXPECT_EQ(screen().cell(qs::kFrameLeft, qs::kMenuTop).ch, U'┌');
    expect_bar_on(0);
    expect_blank_rows(qs::kMessageRow, qs::kPromptRow);
    exit_and_expect_restored_terminal();
}

TEST_F(QuicktourTerminal, PointerShowsOnlyOnceTheTerminalHasReportedTheMouse) {
    start();
    settle();
    expect_background(qs::kMenuRight, 13, kLightGray);  // where the driver starts its pointer
    move(35, qs::kMenuRight, 13);  // a report that leaves the driver's pointer where it was
    ASSERT_TRUE(session_.wait_until(
        [](const VtScreen& s) { return s.cell(qs::kMenuRight, 13).bg == ansi(kLightGray ^ 7); },
        kPatience))
        << "no pointer at column 41, row 13";
    move(35, 20, 5);
    ASSERT_TRUE(session_.wait_until(
        [](const VtScreen& s) { return s.cell(20, 5).bg == ansi(kBlue ^ 7); }, kPatience))
        << "no pointer at column 20, row 5";
    expect_background(qs::kMenuRight, 13, kLightGray);
    exit_and_expect_restored_terminal();
}

// rxvt-unicode reports motion after a click as motion with the left button held.
TEST_F(QuicktourTerminal, MotionClaimingAButtonAfterItsReleaseChoosesNothing) {
    start();
    click(qs::kFrameLeft, 12);
    move(32, 35, 13);  // over Option 3
    move(32, 36, 13);
    settle();
    EXPECT_EQ(screen().cell(qs::kFrameLeft, qs::kMenuTop).ch, U'┌');
    expect_bar_on(0);
    expect_blank_rows(qs::kMessageRow, qs::kPromptRow);
    exit_and_expect_restored_terminal();
}

TEST_F(QuicktourTerminal, ExitByClickEndsWithStatus0AndLeavesTheTerminalAsItWas) {
    start();
    click(33, 14);
    expect_restored_terminal();
    EXPECT_FALSE(screen().contains("Pickwell")) << screen().text();
}

// An 80x24 terminal, one row short of the screen: it shows the part of the screen in view, which
// the mouse pushes down when it reaches the bottom row; clicks land through the view.
class QuicktourOn80x24 : public QuicktourTerminal {
  protected:
    QuicktourOn80x24() : QuicktourTerminal(testing_support::terminal_of(80, 24)) {}
};

TEST_F(QuicktourOn80x24, TheMenuIsUsableByKeysAndByAClickThroughTheView) {
    start();
    EXPECT_FALSE(screen().contains("enlarge")) << screen().text();
    expect_bar_on(0);
    type("2");
    wait_for(qs::kOptionTwo);
    EXPECT_EQ(
        screen().row_utf8(qs::kMessageRow).substr(qs::kMessageColumn - 1, qs::kOptionTwo.size()),
        qs::kOptionTwo);
    type(" ");
    wait_for_menu();
    // The pointer on the terminal's last row pushes the view down a row: the terminal shows
    // the screen's rows 2 to 25, and row 13's Option 3 is on its row 12.
    move(35, 50, 24);
    ASSERT_TRUE(session_.wait_until(
        [](const VtScreen& s) { return s.cell(qs::kFrameLeft, qs::kMenuTop - 1).ch == U'┌'; },
        kPatience))
        << screen().text();
    click(35, 12);
    ASSERT_TRUE(session_.wait_until(
        [](const VtScreen& s) {
            return s.row_utf8(qs::kMessageRow - 1).find(qs::kOptionThree) != std::string::npos;
        },
        kPatience))
        << screen().text();
    type(" ");
    ASSERT_TRUE(session_.wait_until(
        [](const VtScreen& s) { return s.cell(qs::kFrameLeft, qs::kMenuTop - 1).ch == U'┌'; },
        kPatience))
        << screen().text();
    exit_and_expect_restored_terminal();
}

// Below the floor of a view (60x16) the notice takes the first row, in a wording that fits it,
// and the keys typed meanwhile are kept until the terminal is large enough.
TEST(QuicktourOnANarrowTerminal, ShowsTheNoticeOnTheFirstRowAndKeepsTheKeys) {
    PtySession session({QUICKTOUR_BINARY}, testing_support::terminal_of(40, 25));
    ASSERT_TRUE(session.wait_for_text("Enlarge to 60x16; Ctrl-C quits.", kPatience))
        << session.screen().text();
    EXPECT_EQ(session.screen().row_utf8(1), "Enlarge to 60x16; Ctrl-C quits.         ");
    for (int row = 2; row <= 25; ++row)
        EXPECT_EQ(session.screen().row_utf8(row), std::string(40, ' ')) << "row " << row;
    session.send(" ");
    session.resize(80, 24);
    ASSERT_TRUE(session.wait_until(
        [](const VtScreen& s) { return s.cell(qs::kFrameLeft, qs::kMenuTop).ch == U'┌'; },
        kPatience))
        << session.screen().text();
    session.send("E");
    testing_support::expect_restored_terminal(session, kPatience);
}

}  // namespace
