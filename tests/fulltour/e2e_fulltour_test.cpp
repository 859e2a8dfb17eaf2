// The real fulltour binary in an 80x25 pseudo-terminal, typed at and clicked at with the bytes a
// terminal sends, and read back through a terminal emulator: what a person at the terminal sees.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/support/pty_session.h"
#include "tests/support/terminal_checks.h"

namespace {

using testing_support::milliseconds;
using testing_support::PtyOptions;
using testing_support::PtySession;
using testing_support::VtScreen;

constexpr milliseconds kPatience{5000};

constexpr int kAnsiGreen = 2;      // the highlight bar
constexpr int kAnsiLightGray = 7;  // the menus' background

constexpr std::string_view kBottomLine = " Press any key to continue ";
constexpr std::string_view kCaption = "This menu is a sample. ─►";
// fulltour takes F10 for a tap of ALT on every terminal.
constexpr std::string_view kF10 = "\x1b[21~";

std::string repeated(std::string_view text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

class FulltourTerminal : public testing::Test {
  protected:
    explicit FulltourTerminal(PtyOptions options = {}) : session_({FULLTOUR_BINARY}, options) {}

    const VtScreen& screen() const { return session_.screen(); }
    void type(std::string_view bytes) { session_.send(bytes); }
    void click(int col, int row) { testing_support::click(session_, col, row); }

    void wait_for(std::string_view text) {
        ASSERT_TRUE(session_.wait_for_text(text, kPatience)) << "never saw \"" << text << "\"\n"
                                                             << screen().text();
    }
    void wait_until(const std::function<bool(const VtScreen&)>& done, std::string_view what) {
        ASSERT_TRUE(session_.wait_until(done, kPatience)) << what << "\n" << screen().text();
    }
    // Cells of row `row` from `col` on, as UTF-8.
    std::string text_at(int row, int col, int length) const {
        return testing_support::to_utf8(screen().row(row).substr(col - 1, length));
    }
    static bool bar_highlight_on(const VtScreen& s, int col) {
        return s.cell(col, 1).bg == kAnsiGreen;
    }

    // Past the opening box to the main screen.
    void start() {
        wait_for(kBottomLine);
        type(" ");
        wait_for(kCaption);
    }
    void exit_to_dos() {
        click(11, 1);
        wait_for("Exit to DOS");
        click(13, 3);
    }
    void expect_restored_terminal() {
        testing_support::expect_restored_terminal(session_, kPatience);
    }

    PtySession session_;
};

TEST_F(FulltourTerminal, OpeningBoxShowsItsTextAndBottomLine) {
    wait_for(kBottomLine);
    EXPECT_EQ(text_at(4, 14, 53), "╔" + repeated("═", 51) + "╗");  // no title
    EXPECT_EQ(text_at(20, 27, int(kBottomLine.size())), kBottomLine);
    EXPECT_EQ(text_at(13, 16, 49), "Activate top menu bar by pressing <ALT> key or by");
    EXPECT_EQ(text_at(14, 16, 48), "left click of mouse on the menu. Once activated,");
    type(" ");
    wait_for(kCaption);
    EXPECT_EQ(text_at(1, 1, 22), " Options  Exit  Help  ");
    EXPECT_EQ(text_at(16, 16, 17), "It is not active.");
    EXPECT_EQ(text_at(13, 42, 17), "┌───────────────┐");
    exit_to_dos();
    expect_restored_terminal();
}

TEST_F(FulltourTerminal, F10ActivatesTheBarAndArrowsMoveAlongIt) {
    start();
    type("o");  // dropped: the bar is not active yet
    type(kF10);
    wait_until([](const VtScreen& s) { return bar_highlight_on(s, 3); }, "no highlight on Options");
    EXPECT_FALSE(screen().contains("Outerwidth"));
    type("o");
    wait_for("Outerwidth");
    type("\x1b[C");  // right arrow
    wait_for("Exit to DOS");
    EXPECT_FALSE(screen().contains("Outerwidth"));
    type("\x1b[D\x1b[D");  // left twice: Options, then Help around the end
    wait_for("Technical support");
    type("\x1b");  // Esc closes the pull-down
    wait_until([](const VtScreen& s) { return !s.contains("Technical support"); },
               "Help stayed open");
    type("e\r");
    expect_restored_terminal();
}

TEST_F(FulltourTerminal, ClickOnOptionsOpensItAndHelpScreenComesAndGoes) {
    start();
    const std::string main_screen = screen().text();
    click(4, 1);
    wait_for("Border style");
    EXPECT_EQ(text_at(3, 3, 11), " Outerwidth");
    EXPECT_EQ(screen().cell(3, 3).bg, kAnsiGreen);
    click(17, 1);
    wait_for("About Pickwell");
    click(19, 3);
    wait_for(" About Pickwell ");
    wait_for(kBottomLine);
    EXPECT_EQ(text_at(7, 12, 48), "Pickwell is a menuing class for C++. It provides");
    EXPECT_EQ(text_at(16, 24, int(kBottomLine.size())), kBottomLine);
    type("x");
    wait_for(kCaption);
    wait_until([&](const VtScreen& s) { return s.text() == main_screen; },
               "the screen under the help box did not come back");
    EXPECT_EQ(screen().cell(5, 1).bg, kAnsiLightGray);  // no highlight left on the bar
    exit_to_dos();
    expect_restored_terminal();
}

// rxvt-unicode reports the motion after a click as motion with the left button held: it moves the
// pointer and chooses nothing.
TEST_F(FulltourTerminal, MotionClaimingAButtonAfterItsReleaseChoosesNothing) {
    start();
    click(17, 1);
    wait_for("Getting around demo");
    session_.wait_quiet(milliseconds{200}, kPatience);
    const std::string pull_down = screen().text();
    type("\x1b[<32;20;4M\x1b[<32;21;4M");  // over Getting around demo
    wait_until([](const VtScreen& s) { return s.cell(21, 4).bg != s.cell(22, 4).bg; },
               "the pointer did not move to column 21, row 4");
    session_.wait_quiet(milliseconds{200}, kPatience);
    EXPECT_EQ(screen().text(), pull_down);
    exit_to_dos();
    expect_restored_terminal();
}

// A terminal that speaks the kitty keyboard protocol reports ALT pressed and released alone.
class FulltourKittyTerminal : public FulltourTerminal {
  protected:
    FulltourKittyTerminal() : FulltourTerminal(answering_nothing()) {}

    // The test gives the replies itself, so that the kitty answer comes before the
    // Device Attributes one, as a kitty-speaking terminal sends them.
    static PtyOptions answering_nothing() {
        PtyOptions options;
        options.answer_queries = false;
        return options;
    }

    // Past the opening box, with the protocol switched on.
    void start_kitty() {
        wait_for(kBottomLine);
        type("\x1b[?0u\x1b[?62;22c");  // the kitty flags, then Device Attributes
        wait_until([](const VtScreen& s) { return s.modes().kitty_keyboard_depth > 0; },
                   "the kitty protocol was not switched on");
        type(" ");
        wait_for(kCaption);
    }
};

TEST_F(FulltourKittyTerminal, AltPressAndReleaseActivatesTheBar) {
    start_kitty();
    type("\x1b[57443;1:1u\x1b[57443;1:3u");
    wait_until([](const VtScreen& s) { return bar_highlight_on(s, 3); }, "no highlight on Options");
    exit_to_dos();
    expect_restored_terminal();
}

// Where ALT alone can be seen, F10 still wakes the bar: a user's habit does not depend on the
// terminal.
TEST_F(FulltourKittyTerminal, F10ActivatesTheBarAndRightEnterOpenExit) {
    start_kitty();
    type("\x1b[21~\x1b[21;1:3~");  // F10 pressed and released
    wait_until([](const VtScreen& s) { return bar_highlight_on(s, 3); }, "no highlight on Options");
    type("\x1b[C\x1b[1;1:3C");  // Right
    wait_until([](const VtScreen& s) { return bar_highlight_on(s, 12); }, "no highlight on Exit");
    EXPECT_FALSE(screen().contains("Exit to DOS"));
    type("\x1b[13u\x1b[13;1:3u");  // Enter
    wait_for("Exit to DOS");
    type("\x1b[13u\x1b[13;1:3u");
    expect_restored_terminal();
}

// An 80x24 terminal, one row short of the screen: the part of the screen in view, which the
// mouse pushes down when it reaches the bottom row; clicks land through the view.
class FulltourOn80x24 : public FulltourTerminal {
  protected:
    FulltourOn80x24() : FulltourTerminal(testing_support::terminal_of(80, 24)) {}
};

TEST_F(FulltourOn80x24, OpeningBoxBarPullDownsAndAHelpScreenAreThere) {
    wait_for(kBottomLine);
    EXPECT_FALSE(screen().contains("enlarge")) << screen().text();
    EXPECT_EQ(text_at(20, 27, int(kBottomLine.size())), kBottomLine);
    type(" ");
    wait_for(kCaption);
    EXPECT_EQ(text_at(1, 1, 22), " Options  Exit  Help  ");
    type(kF10);
    wait_until([](const VtScreen& s) { return bar_highlight_on(s, 3); }, "no highlight on Options");
    type("o");
    wait_for("Colors");
    type("c");
    wait_for("Highlight bar");
    type("t");  // the list of colours reaches row 23, its shadow row 24
    wait_for(" White ");
    EXPECT_EQ(text_at(21, 35, 8), " Yellow ");
    type("\x1b\x1b\x1b");
    wait_until([](const VtScreen& s) { return !s.contains("Outerwidth"); }, "Options stayed open");
    click(17, 1);
    wait_for("About Pickwell");
    click(19, 3);
    wait_for(" About Pickwell ");
    wait_for(kBottomLine);
    EXPECT_EQ(text_at(16, 24, int(kBottomLine.size())), kBottomLine);
    type("x");
    wait_for(kCaption);
    exit_to_dos();
    expect_restored_terminal();
}

TEST_F(FulltourOn80x24, AClickThroughTheMovedViewChoosesTheItemUnderIt) {
    start();
    click(4, 1);
    wait_for("Border style");
    // The pointer on the last row pushes the view down a row: the screen's row 4, Border
    // style, is on the terminal's row 3.
    type("\x1b[<35;60;24M");
    wait_until([this](const VtScreen&) { return text_at(3, 3, 13) == " Border style"; },
               "the view did not move down");
    click(5, 3);
    wait_for("DOUBLE_LINE");
    EXPECT_EQ(text_at(6, 18, 13), " DOUBLE_LINE ");  // the screen's row 7
    click(20, 6);
    // The sample menu's frame (the screen's row 13) in double lines.
    wait_until([this](const VtScreen&) { return text_at(12, 42, 1) == "╔"; },
               "no double frame on the sample menu");
    type("\x1b[<35;60;1M");  // back up to the bar
    wait_until([this](const VtScreen&) { return text_at(1, 1, 8) == " Options"; },
               "the view did not move back up");
    exit_to_dos();
    expect_restored_terminal();
}

}  // namespace
