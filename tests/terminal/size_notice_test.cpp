#include "hosts/terminal/size_notice.h"

#include <gtest/gtest.h>

namespace pickwell::console::terminal {
namespace {

TEST(SizeNotice, FitsFrom80x25Up) {
    const std::pair<TerminalSize, bool> cases[] = {{{80, 25}, true},
                                                   {{200, 60}, true},
                                                   {{79, 25}, false},
                                                   {{80, 24}, false},
                                                   {{20, 5}, false}};
    for (const auto& [size, fits] : cases) {
        EXPECT_EQ(fits_screen(size), fits) << size.cols << "x" << size.rows;
    }
}

std::string text_of(const std::string& notice) {
    const std::string clear = "\x1b[2J";
    return notice.substr(notice.find(clear) + clear.size());
}

TEST(SizeNotice, NamesTheSizesOnOneLine) {
    const std::string notice = size_notice({80, 24});
    EXPECT_EQ(text_of(notice), "Please enlarge the terminal to 80x25 (now 80x24); Ctrl-C quits.");
    EXPECT_EQ(notice.find('\n'), std::string::npos);
}

TEST(SizeNotice, IsCutToANarrowTerminal) {
    EXPECT_EQ(text_of(size_notice({20, 25})), "Please enlarge the t");
    EXPECT_EQ(text_of(size_notice({1, 1})), "P");
}

}  // namespace
}  // namespace pickwell::console::terminal
