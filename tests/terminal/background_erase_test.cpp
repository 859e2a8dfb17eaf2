#include "hosts/terminal/background_erase.h"

#include <gtest/gtest.h>

#include <string>

namespace pickwell::console::terminal {
namespace {

struct TermCase {
    std::string term;
    bool inside_tmux;
    bool erases_in_colour;
};

class BackgroundErase : public testing::TestWithParam<TermCase> {};

TEST_P(BackgroundErase, FollowsTermOutsideTmux) {
    EXPECT_EQ(erases_in_background_colour(GetParam().term, GetParam().inside_tmux),
              GetParam().erases_in_colour)
        << GetParam().term;
}

INSTANTIATE_TEST_SUITE_P(
    Terms, BackgroundErase,
    testing::Values(TermCase{"screen", false, false},
                    TermCase{"screen.xterm-256color", false, false},
                    TermCase{"screen-256color", false, false},
                    TermCase{"screen-256color-bce", false, true}, TermCase{"screen", true, true},
                    TermCase{"tmux-256color", false, true}, TermCase{"xterm-256color", false, true},
                    TermCase{"screenful", false, true}, TermCase{"linux", false, true},
                    TermCase{"", false, true}));

}  // namespace
}  // namespace pickwell::console::terminal
