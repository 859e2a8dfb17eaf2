#include "hosts/terminal/size_notice.h"

#include <gtest/gtest.h>

namespace pickwell::console::terminal {
namespace {

struct SizeCase {
    TerminalSize terminal;
    ScreenSize screen;
    bool holds;  // every cell fits
    bool shows;  // whole or through a view
};

TEST(SizeNotice, ViewsDownToTheFloorAndTheNoticeBelowIt) {
    const SizeCase cases[] = {
        {{80, 25}, {80, 25}, true, true},   {{200, 60}, {80, 50}, true, true},
        {{80, 24}, {80, 25}, false, true},  {{80, 25}, {80, 50}, false, true},
        {{60, 16}, {80, 25}, false, true},  {{59, 25}, {80, 25}, false, false},
        {{80, 15}, {80, 25}, false, false}, {{40, 25}, {40, 25}, true, true},
        {{40, 16}, {40, 25}, false, true},  {{39, 25}, {40, 25}, false, false},
        {{40, 25}, {80, 25}, false, false}, {{20, 5}, {80, 25}, false, false},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.terminal.cols) + "x" + std::to_string(c.terminal.rows) +
                     " for " + std::to_string(c.screen.cols) + "x" + std::to_string(c.screen.rows));
        EXPECT_EQ(holds_screen(c.terminal, c.screen), c.holds);
        EXPECT_EQ(shows_screen(c.terminal, c.screen), c.shows);
    }
}

std::string text_of(const std::string& notice) {
    const std::string clear = "\x1b[2J";
    return notice.substr(notice.find(clear) + clear.size());
}

TEST(SizeNotice, TakesTheLongestWordingThatFitsTheFirstRow) {
    const std::pair<int, std::string> cases[] = {
        {80, "Please enlarge the terminal to at least 60x16 (now 80x10); Ctrl-C quits."},
        {71, "Enlarge the terminal to 60x16 (now 71x10); Ctrl-C quits."},
        {40, "Enlarge to 60x16; Ctrl-C quits."},
        {20, "Enlarge to 60x16"},
        {10, "60x16"},
        {3, "60x"},
    };
    for (const auto& [cols, text] : cases) {
        const std::string notice = size_notice({cols, 10}, kDefaultScreenSize);
        EXPECT_EQ(text_of(notice), text) << cols << " columns";
        EXPECT_LE(text_of(notice).size(), static_cast<std::size_t>(cols));
        EXPECT_EQ(notice.find('\n'), std::string::npos);
    }
}

TEST(SizeNotice, NamesTheFloorOfASmallerScreen) {
    EXPECT_EQ(text_of(size_notice({32, 25}, {40, 25})), "Enlarge to 40x16; Ctrl-C quits.");
}

}  // namespace
}  // namespace pickwell::console::terminal
