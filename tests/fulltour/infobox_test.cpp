// The information box on its own: its shadow, what close() puts back, and which presses end
// its wait.
#include "fulltour/infobox.h"

#include <gtest/gtest.h>

#include "tests/fulltour/fulltour_session.h"

namespace {

using namespace fulltour_testing;

// Set before each run; the child process inherits it.
int shadow_setting = 1;

// A box over a blue screen with one line of text, checked while it is shown and after it closed.
int show_box_over_text() {
    textbackground(kScreenBack);
    clrscr();
    gotoxy(1, 11);
    cputs(std::string(80, 'x').c_str());
    const Snapshot before = snapshot();

    fulltour::infobox box(10, 5, 30, 10, 3);
    box.setshadow(shadow_setting);
    box.open();
    box.draw_border(15, " T ", " B ");
    EXPECT_EQ(text_at(5, 10, 30),
              "\xC9" + std::string(8, '\xCD') + " T " + std::string(8, '\xCD') + "\xBB");
    for (int col = 12; col <= 32; ++col)
        EXPECT_EQ(shadow_blank(cell_at(col, 11)), shadow_setting != 0) << col;
    for (int row = 6; row <= 11; ++row)
        EXPECT_EQ(shadow_blank(cell_at(32, row)), shadow_setting != 0) << row;
    EXPECT_EQ(cell_at(11, 11), before[10 * 80 + 10]);  // left of the shadow's bottom row
    EXPECT_EQ(cell_at(31, 5), before[4 * 80 + 30]);    // right of the top edge

    box.close();
    EXPECT_EQ(first_difference(snapshot(), before), "");
    text_info info;
    gettextinfo(&info);
    EXPECT_EQ(info.winleft, 1);
    EXPECT_EQ(info.winbottom, 25);
    return 0;
}

class InfoboxShadow : public ::testing::TestWithParam<int> {};

TEST_P(InfoboxShadow, CoversTheBandRightAndBelowOnlyWhenOn) {
    shadow_setting = GetParam();
    const auto outcome = testing_support::run_program(&show_box_over_text, [](HeadlessHost&) {});
    EXPECT_TRUE(outcome.exited_with(0)) << testing_support::describe(outcome);
}

INSTANTIATE_TEST_SUITE_P(Settings, InfoboxShadow, ::testing::Values(1, 0));

int waited_for_key = 0;

// Presses counted before wait() do not end it; only the key after the checkpoint does.
int wait_after_an_earlier_click() {
    mouse.Show();
    mouse.GetPosition();  // each query takes one event: the press, then the release
    mouse.GetPosition();
    fulltour::infobox box(10, 5, 30, 10, 3);
    box.open();
    box.draw_border(15, "", "");
    box.wait();
    box.close();
    return waited_for_key != 0 ? 0 : 1;
}

TEST(InfoboxWait, DiscardsPressesMadeBeforeIt) {
    const auto outcome =
        testing_support::run_program(&wait_after_an_earlier_click, [](HeadlessHost& host) {
            host.push(clicks::at(20, 7));
            host.checkpoint([] { waited_for_key = 1; });
            host.push(keys::text("k"));
        });
    EXPECT_TRUE(outcome.exited_with(0)) << testing_support::describe(outcome);
}

}  // namespace
