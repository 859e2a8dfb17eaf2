#include "tests/library/fixture.h"

namespace library_tests {
namespace {

using pickwell::console::clicks::at;
using pickwell::console::clicks::move_to;

// The driver's queries are input queries of the program; asked with nothing scripted they
// count as waiting. These tests ask without waiting for anything, so the host answers an idle
// query with a key release that nothing reads.
class MouseTest : public MenuTest {
  protected:
    MouseTest() {
        host().on_idle([this](pickwell::console::HeadlessHost& h) {
            if (++idles_ < 100) h.push(pickwell::console::KeyEvent{0x39, true, false, 0});
        });
    }

  private:
    int idles_ = 0;
};

class NoDriverTest : public NoMouseTest {};

TEST_F(NoDriverTest, EveryOperationIsNeutral) {
    EXPECT_EQ(mouse.Exists(), 0);
    EXPECT_EQ(mouse.Enabled(), 1);
    mouse.Show();
    EXPECT_EQ(mouse.Visible(), 0);
    EXPECT_EQ(mouse.TimesPressed(LEFT), 0);
    EXPECT_EQ(mouse.InBox(0, 0, 639, 199), 0) << "the stored (0, 0) lies inside, yet no driver";
    EXPECT_EQ(mouse.GetPage(), -1);
    EXPECT_EQ(mouse.ButtonDown(LEFT), 0);
    mouse.GetPosition();
    mouse.LocateAt(40, 40);
    EXPECT_EQ(mouse.x(), 0);
    EXPECT_EQ(mouse.y(), 0);
}

TEST_F(MouseTest, ADriverAnswersTheReset) {
    EXPECT_EQ(mouse.Exists(), -1);
    EXPECT_EQ(mouse.Enabled(), 1);
    EXPECT_EQ(mouse.Visible(), 0);
    EXPECT_FALSE(pickwell::console::machine().mouse_driver().pointer_shown());
}

TEST_F(MouseTest, ShowAndHideAreSingleLevel) {
    const auto& driver = pickwell::console::machine().mouse_driver();
    mouse.Show();
    mouse.Show();
    EXPECT_TRUE(driver.pointer_shown());
    mouse.Hide();
    mouse.Hide();  // a second hide would take the driver's counter one deeper
    EXPECT_FALSE(driver.pointer_shown());
    EXPECT_EQ(mouse.Visible(), 0);
    mouse.Show();
    EXPECT_TRUE(driver.pointer_shown()) << "one Show undoes the Hides";
    EXPECT_EQ(mouse.Visible(), 1);
}

TEST_F(MouseTest, PressesAreCountedAndTheLastOneLocated) {
    mouse.Show();
    deliver_now(at(3, 4));
    deliver_now(at(10, 7));
    EXPECT_EQ(mouse.TimesPressed(LEFT), 2);
    EXPECT_EQ(mouse.x(), unit_x(10));
    EXPECT_EQ(mouse.y(), unit_y(7));
    deliver_now({move_to(20, 20)});
    EXPECT_EQ(mouse.TimesPressed(LEFT), 0);
    EXPECT_EQ(mouse.x(), unit_x(10)) << "a call without presses keeps the position";
    EXPECT_EQ(mouse.y(), unit_y(7));
}

TEST_F(MouseTest, PressesWhileHiddenWaitInTheDriver) {
    deliver_now(at(5, 5));
    EXPECT_EQ(mouse.TimesPressed(LEFT), 0);
    deliver_now(at(6, 9));
    mouse.Show();
    EXPECT_EQ(mouse.TimesPressed(LEFT), 2);
    EXPECT_EQ(mouse.y(), unit_y(9));
}

TEST_F(MouseTest, TheRightButtonIsCountedApart) {
    mouse.Show();
    deliver_now(at(2, 2, RIGHT));
    EXPECT_EQ(mouse.TimesPressed(LEFT), 0);
    EXPECT_EQ(mouse.TimesPressed(RIGHT), 1);
    EXPECT_EQ(mouse.x(), unit_x(2));
}

struct BoxCase {
    int left, top, right, bot;
    int expected;
};

class InBoxTest : public MouseTest, public ::testing::WithParamInterface<BoxCase> {};

// The stored position is (80, 40): the press at column 11, row 6.
TEST_P(InBoxTest, BoundsAreInclusiveAndSigned) {
    mouse.Show();
    deliver_now(at(11, 6));
    ASSERT_EQ(mouse.TimesPressed(LEFT), 1);
    const BoxCase& c = GetParam();
    EXPECT_EQ(mouse.InBox(c.left, c.top, c.right, c.bot), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Edges, InBoxTest,
                         ::testing::Values(BoxCase{80, 0, 200, 100, 1}, BoxCase{0, 0, 80, 100, 1},
                                           BoxCase{0, 40, 200, 100, 1}, BoxCase{0, 0, 200, 40, 1},
                                           BoxCase{81, 0, 200, 100, 0}, BoxCase{0, 0, 79, 100, 0},
                                           BoxCase{0, 41, 200, 100, 0}, BoxCase{0, 0, 200, 39, 0},
                                           BoxCase{-8, -8, 80, 40, 1},
                                           BoxCase{200, 0, 80, 100, 0}));

TEST_F(MouseTest, LocateAtMovesThePointerButNotTheStoredPosition) {
    mouse.Show();
    deliver_now(at(11, 6));
    ASSERT_EQ(mouse.TimesPressed(LEFT), 1);
    mouse.LocateAt(400, 160);
    EXPECT_EQ(mouse.InBox(80, 40, 80, 40), 1);
    EXPECT_EQ(pickwell::console::machine().mouse_driver().pointer_col(), 50);
    mouse.GetPosition();
    EXPECT_EQ(mouse.x(), 400);
    EXPECT_EQ(mouse.y(), 160);
}

TEST_F(MouseTest, GetPositionKeepsTheStoredPositionWhileHidden) {
    deliver_now({move_to(30, 12)});
    mouse.GetPosition();
    EXPECT_EQ(mouse.x(), 0);
    mouse.Show();
    mouse.GetPosition();
    EXPECT_EQ(mouse.x(), unit_x(30));
    EXPECT_EQ(mouse.y(), unit_y(12));
}

TEST_F(MouseTest, ButtonDownReportsAllButtonsAndRestartsTheCount) {
    deliver_now(at(4, 3));
    deliver_now({pickwell::console::MouseEvent{unit_x(9), unit_y(9), 0x02}});  // right held
    EXPECT_EQ(mouse.ButtonDown(LEFT), 2) << "acts with the pointer hidden, too";
    EXPECT_EQ(mouse.x(), unit_x(4)) << "the position of the left button's last press";
    mouse.Show();
    EXPECT_EQ(mouse.TimesPressed(LEFT), 0);
}

TEST_F(MouseTest, RangesPagesAndTheEventHandlerReachTheDriver) {
    static int events = 0;
    events = 0;
    mouse.SetxLimits(80, 160);
    mouse.SetyLimits(16, 32);
    mouse.SetPage(3);
    mouse.set_sub(0x02, [] { ++events; });  // left press
    deliver_now({move_to(1, 1)});
    mouse.Show();
    mouse.GetPosition();
    EXPECT_EQ(mouse.x(), 80);
    EXPECT_EQ(mouse.y(), 16);
    EXPECT_EQ(mouse.GetPage(), 3);
    deliver_now(at(12, 3));
    EXPECT_EQ(events, 1);
}

}  // namespace
}  // namespace library_tests
