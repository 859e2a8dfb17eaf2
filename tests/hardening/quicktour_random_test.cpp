// quicktour's real code under long seeded streams of random keys and clicks. Whenever it waits
// for input, the screen outside its menu and the message rows is as the program first drew it;
// while the menu is closed, the introduction under it is back; while it is open, the message
// rows are blank, and while a message is reported, the prompt is below it.
#include <gtest/gtest.h>

#include <span>

#include "quicktour/quicktour.h"
#include "tests/fulltour/fulltour_session.h"
#include "tests/hardening/random_run.h"
#include "tests/quicktour/quicktour_screens.h"

namespace {

using namespace quicktour_screens;
using fulltour_testing::Snapshot;
using pickwell::console::InputEvent;
using Cells = std::span<const pickwell::console::Cell>;
using fulltour_testing::snapshot;
using hardening::Action;
using hardening::Area;
using hardening::Fault;
namespace keys = pickwell::console::keys;

constexpr int kIntroBottom = 20;  // the introduction's window ends on the message row
constexpr int kExitItem = 3;
constexpr int kBarBack = 2;  // green, the highlight bar's default
// Message and prompt rows from the column where they are cleared.
constexpr Area kMessages{kPromptColumn, kMessageRow, pickwell::console::kDefaultScreenSize.cols,
                         kPromptRow};

txmenu& sample() {
    return quicktour::samplemenu;
}
Area saved_area() {
    return {sample().left, sample().top, sample().right + 2, sample().bottom + 1};
}
int exit_row() {
    return sample().top + (sample().outerwidth != 0 ? 1 : 0) + kExitItem;
}

bool window_is(int left, int top, int right, int bottom) {
    text_info info{};
    gettextinfo(&info);
    return info.winleft == left && info.wintop == top && info.winright == right &&
           info.winbottom == bottom;
}
bool introduction_shown() {
    return window_is(kIntroLeft, kIntroTop, kIntroRight, kIntroBottom);
}

std::size_t index(int col, int row) {
    return static_cast<std::size_t>((row - 1) * pickwell::console::kDefaultScreenSize.cols + col -
                                    1);
}

class QuicktourRun : public hardening::RandomRun {
  public:
    QuicktourRun(std::uint32_t seed, std::uint64_t events) : RandomRun(seed, events, "123E") {}

  private:
    void check() override {
        if (introduction_shown()) {
            if (under_menu_.empty()) under_menu_ = snapshot();
            return;
        }
        const bool open = sample().isopened() != 0;
        if (open && !pickwell::console::machine().mouse_driver().pointer_shown())
            fail("the mouse pointer is hidden while the menu waits for a choice");
        if (reference_.empty()) {
            if (!open) fail("the menu is not open after the introduction");
            reference_ = snapshot();
        }
        const Area menu = saved_area();
        const Cells now = pickwell::console::machine().video().cells();
        for (int row = 1; row <= pickwell::console::kDefaultScreenSize.rows; ++row) {
            for (int col = 1; col <= pickwell::console::kDefaultScreenSize.cols; ++col) {
                const bool under = menu.contains(col, row);
                if (kMessages.contains(col, row) || (under && open)) continue;
                const Snapshot& expected = under ? under_menu_ : reference_;
                if (now[index(col, row)] != expected[index(col, row)])
                    fail("the cell at column " + std::to_string(col) + ", row " +
                         std::to_string(row) + " is not as the program drew it");
            }
        }
        check_messages(now, open);
    }

    // While the menu is open both rows are blank; after a choice the prompt is on the lower one
    // and the upper one holds the choice's message or, after Esc, nothing.
    void check_messages(Cells now, bool open) {
        constexpr auto kWidth = static_cast<std::size_t>(
            pickwell::console::kDefaultScreenSize.cols - kPromptColumn + 1);
        const auto line = [&](std::string_view text, int at) {
            std::string padded(static_cast<std::size_t>(at - kPromptColumn), ' ');
            padded += text;
            padded.resize(kWidth, ' ');
            return padded;
        };
        const std::string message = text_of(now, kMessageRow, kPromptColumn, kWidth);
        const std::string prompt = text_of(now, kPromptRow, kPromptColumn, kWidth);
        if (open) {
            if (message != line("", kPromptColumn) || prompt != line("", kPromptColumn))
                fail("a message row is not blank while the menu is open");
            return;
        }
        if (prompt != line(kPrompt, kPromptColumn)) fail("no prompt below the message");
        for (std::string_view known : {std::string_view{}, kOptionOne, kOptionTwo, kOptionThree})
            if (message == line(known, kMessageColumn)) return;
        fail("the message row holds no message of the program");
    }

    static std::string text_of(Cells cells, int row, int col, std::size_t length) {
        std::string text;
        for (std::size_t i = 0; i < length; ++i)
            text += static_cast<char>(cells[index(col + static_cast<int>(i), row)].ch);
        return text;
    }

    bool waits_for_any_key() override { return !sample().isopened(); }

    // Exit is chosen by its hotkey, by Enter with the highlight bar on it, or by a click on it.
    bool would_leave(const Action& action) override {
        if (!sample().isopened()) return false;
        const std::string typed = hardening::typed_characters(action);
        if (typed.find_first_of("eE") != std::string::npos) return true;
        const int bar_col = sample().left + sample().outerwidth;
        const bool on_exit =
            pickwell::console::machine().video().at(bar_col - 1, exit_row() - 1).attr >> 4 ==
            kBarBack;
        if (on_exit && typed.find('\r') != std::string::npos) return true;
        const auto press = hardening::left_press(action);
        return press && press->row == exit_row() && sample().left <= press->col &&
               press->col <= sample().right;
    }

    std::optional<Area> click_target() override {
        return Area{sample().left, sample().top, sample().right, sample().bottom};
    }

    std::vector<InputEvent> exit_step() override {
        return keys::text(sample().isopened() ? "E" : " ");
    }

    Snapshot under_menu_;  // the introduction, as it lies under the menu
    Snapshot reference_;   // the screen when the menu first opened
};

class QuicktourRandomEvents : public testing::TestWithParam<std::uint32_t> {};

TEST_P(QuicktourRandomEvents, KeepsItsScreenAndExitsCleanly) {
    QuicktourRun run(GetParam(), hardening::events_per_seed());
    hardening::expect_clean_run(&quicktour::main, run);
}

INSTANTIATE_TEST_SUITE_P(Seeds, QuicktourRandomEvents,
                         testing::ValuesIn(hardening::seeds_or({1, 2})));

bool put_cell(int col, int row) {
    const unsigned char cell[2] = {'X', 0x4F};
    return puttext(col, row, col, row, cell) != 0;
}
bool menu_closed() {
    return !sample().isopened() && !introduction_shown();
}

class QuicktourFaults : public testing::TestWithParam<hardening::Fault> {};

// The checks must see each kind of fault that they guard against, wherever the run then is.
TEST_P(QuicktourFaults, AreReportedWithTheSeed) {
    hardening::expect_fault_reported<QuicktourRun>(&quicktour::main, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, QuicktourFaults,
    testing::Values(Fault{"StrayCell", [] { return put_cell(5, 24); }},
                    Fault{"UnderTheMenu", [] { return menu_closed() && put_cell(kMenuLeft, 12); }},
                    Fault{"MessageLeftOver",
                          [] { return sample().isopened() && put_cell(60, kMessageRow); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
