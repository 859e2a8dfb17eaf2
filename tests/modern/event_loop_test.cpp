/*
 * Drives an EventLoop with scripted keys, mouse events and timers and compares what comes out with
 * short strings. The fixture feeds the script and steps the loop until it is taken; an event that
 * no menu and no timer action takes lands in `events`, and describe() turns it into text. Two
 * derived fixtures add a menu bar or a pop-up to the same loop, to show which of them is asked
 * before the program. A test that reads `events` calls record_events() before it steps, and one
 * that measures time calls use_test_clock() before its first timer.
 */
#include <pickwell/event_loop.h>
#include <pickwell/terminal_screen.h>

#include <pickwell/ctrl_c.h>
#include <pickwell/headless_host.h>
#include <pickwell/menu_bar.h>
#include <pickwell/popup_menu.h>
#include <pickwell/scan_codes.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/modern/loop_fixture.h"

namespace loop_tests {
namespace {

namespace keys = pickwell::console::keys;
namespace clicks = pickwell::console::clicks;
namespace scan = pickwell::console::scan;
using library_tests::join;
using library_tests::text_at;
using pickwell::Cell;
using pickwell::Event;
using pickwell::Key;
using pickwell::MouseButton;
using pickwell::MousePress;
using pickwell::MouseRelease;

// The alternatives are tried one by one and Resize is left for last, where std::get throws
// std::bad_variant_access if the event holds something else: a new event type needs its own line
// above it. Numbers come out raw, so Ctrl+C as a key reads "key 3/0".
std::string describe(const Event& e) {
    const auto cell = [](Cell c) { return std::to_string(c.column) + "," + std::to_string(c.row); };
    if (const auto* k = std::get_if<Key>(&e))
        return "key " + std::to_string(k->character) + "/" + std::to_string(k->scan);
    if (const auto* p = std::get_if<MousePress>(&e))
        return "press " + std::to_string(static_cast<int>(p->button)) + " " + cell(p->cell);
    if (const auto* r = std::get_if<MouseRelease>(&e))
        return "release " + std::to_string(static_cast<int>(r->button)) + " " + cell(r->cell);
    if (const auto* m = std::get_if<pickwell::MouseMove>(&e))
        return "move " + cell(m->cell) + " " + std::to_string(m->buttons);
    if (const auto* w = std::get_if<pickwell::MouseWheel>(&e))
        return "wheel " + std::to_string(w->steps) + " " + cell(w->cell);
    if (const auto* t = std::get_if<pickwell::TimerFired>(&e))
        return "timer " + std::to_string(t->id);
    if (std::holds_alternative<pickwell::QuitRequest>(e)) return "quit";
    const auto& r = std::get<pickwell::Resize>(e);
    return "resize " + std::to_string(r.columns) + "x" + std::to_string(r.rows);
}

std::vector<std::string> described(const std::vector<Event>& events) {
    std::vector<std::string> out;
    for (const Event& e : events)
        out.push_back(describe(e));
    return out;
}

using Strings = std::vector<std::string>;

// The repeating timer fires at multiples of its period, 30, 60, 90 and 120 ms. Two timers due at
// the same moment, here 45 ms, fire in the order they were started.
TEST_F(LoopTest, TimersFireInOrderAndOnTimeOnThePcsClock) {
    use_test_clock();
    Strings fired;
    // The name is copied into the action, but elapsed() is read only when the action runs, so the
    // text holds the time of firing and not that of starting.
    const auto note = [&](const std::string& name) {
        return [&, name] { fired.push_back(name + "@" + std::to_string(elapsed().count())); };
    };
    int ticks = 0;
    loop.start_timer(30ms, true, [&] {
        fired.push_back("tick@" + std::to_string(elapsed().count()));
        // The fourth tick, at 120 ms, comes after every one-shot has fired. Without this quit()
        // the repeating timer would keep run() going for ever.
        if (++ticks == 4) loop.quit();
    });
    loop.start_timer(100ms, false, note("once"));
    loop.start_timer(45ms, false, note("first"));
    loop.start_timer(45ms, false, note("second"));
    loop.run();
    EXPECT_EQ(fired, (Strings{"tick@30", "first@45", "second@45", "tick@60", "tick@90", "once@100",
                              "tick@120"}));
}

TEST_F(LoopTest, ATimerWithoutAnActionReachesTheProgramAndAStoppedOneNoLonger) {
    use_test_clock();
    record_events();
    const auto repeating = loop.start_timer(10ms, true);
    const auto once = loop.start_timer(25ms);
    // The limit of a step is an upper bound: these two return as soon as the repeating timer
    // fires, at 10 and at 20 ms. With that timer stopped, the step of 100 ms ends at 25 ms with
    // the one-shot, which is why the clock stands at 25 ms at the end.
    loop.step(25ms);
    loop.step(25ms);
    loop.stop_timer(repeating);
    loop.step(100ms);
    EXPECT_EQ(described(events),
              (Strings{"timer " + std::to_string(repeating), "timer " + std::to_string(repeating),
                       "timer " + std::to_string(once)}));
    EXPECT_EQ(elapsed(), 25ms);
    EXPECT_FALSE(loop.time_until_due().has_value());
}

TEST_F(LoopTest, TimeUntilDueCountsOnThePcsClock) {
    use_test_clock();
    EXPECT_FALSE(loop.time_until_due().has_value());
    loop.start_timer(70ms);
    loop.start_timer(40ms, true);
    // The nearest of all timers counts, whichever was started first: 40 ms and not 70. After a
    // wait of 15 ms, 25 are left.
    EXPECT_EQ(loop.time_until_due(), 40ms);
    loop.step(15ms);
    EXPECT_EQ(loop.time_until_due(), 25ms);
    // A repeating timer with a period of zero would be due again at once, without end, so it is
    // refused.
    EXPECT_THROW(loop.start_timer(0ms, true), std::invalid_argument);
}

TEST_F(LoopTest, AStepWaitsNoLongerThanAsked) {
    use_test_clock();
    EXPECT_FALSE(loop.step(20ms));
    EXPECT_EQ(elapsed(), 20ms);
    // Without an argument a step does not wait at all: the clock stays at 20 ms. False says that
    // there was nothing to handle.
    EXPECT_FALSE(loop.step());
    EXPECT_EQ(elapsed(), 20ms);
}

TEST_F(LoopTest, KeysComeWithTheirUnicodeText) {
    record_events();
    script(join({keys::utf8_text("aé"), keys::enter(), keys::stroke(scan::kF1)}));
    handle_script();
    ASSERT_EQ(events.size(), 4u);
    const auto text = [&](std::size_t k) { return std::get<Key>(events[k]).text(); };
    EXPECT_EQ(text(0), U'a');
    EXPECT_EQ(text(1), U'é');
    // The character is the byte of the PC's code page, 82h for é, while text() gives the Unicode
    // code point. Code that compares characters beyond ASCII must not mix the two.
    EXPECT_EQ(std::get<Key>(events[1]).character, 0x82);
    EXPECT_EQ(text(2), 0u);  // Enter is a control character
    EXPECT_EQ(std::get<Key>(events[3]).scan, scan::kF1);
    EXPECT_EQ(text(3), 0u);
}

TEST_F(LoopTest, MousePressesReleasesMotionAndWheelReachTheProgram) {
    record_events();
    // Mouse positions count from 0 with eight units to a cell, so 8 * 4, 8 * 5 is column 5, row 6.
    // The third value is the state of the buttons, not a change: going from 0 to 2 makes the press
    // of button 1, going back to 0 its release. The press has no move before it because the cell
    // is the same as in the event before. The fourth value is the wheel's steps, whose sign is
    // kept.
    script({clicks::move_to(5, 6), pickwell::console::MouseEvent{8 * 4, 8 * 5, 2},
            pickwell::console::MouseEvent{8 * 9, 8 * 5, 2},
            pickwell::console::MouseEvent{8 * 9, 8 * 5, 0},
            pickwell::console::MouseEvent{8 * 9, 8 * 5, 0, -2},
            pickwell::console::MouseEvent{8 * 9, 8 * 5, 0, 1}});
    handle_script();
    EXPECT_EQ(described(events), (Strings{"move 5,6 0", "press 1 5,6", "move 10,6 2",
                                          "release 1 10,6", "wheel -2 10,6", "wheel 1 10,6"}));
}

TEST_F(LoopTest, CtrlCIsAQuitRequestOnlyWhenAskedFor) {
    record_events();
    EXPECT_TRUE(pickwell::console::ctrl_c_ends_program());
    script(keys::stroke(scan::kC, false, true));
    handle_script();
    loop.take_quit_requests(true);
    EXPECT_FALSE(pickwell::console::ctrl_c_ends_program());
    script(keys::stroke(scan::kC, false, true));
    handle_script();
    EXPECT_EQ(described(events), (Strings{"key 3/0", "quit"}));
    {
        // The block ends the life of `other` before the check that follows. The fixture's loop
        // lives on with its own request still set, and the setting comes back all the same.
        pickwell::EventLoop other;
        other.take_quit_requests(true);
    }
    EXPECT_TRUE(pickwell::console::ctrl_c_ends_program());  // a loop gives the ending back
}

TEST_F(LoopTest, ANewSizeOfTheScreenComesAsResize) {
    record_events();
    loop.step();
    EXPECT_TRUE(events.empty());  // the size the loop began with is no news
    // A change is reported once, by the next step: 50 rows, then 25 again. The last step finds the
    // size unchanged and adds nothing.
    textmode(C4350);
    loop.step();
    textmode(C80);
    loop.step();
    loop.step();
    EXPECT_EQ(described(events), (Strings{"resize 80x50", "resize 80x25"}));
}

TEST_F(LoopTest, TheTerminalScreenFollowingTheDisplayComesAsResize) {
    record_events();
    host().set_display_size({80, 24});
    // The switch itself is news, since the 80x24 display differs from the 80x25 the loop began
    // with. After it, a new display size is enough for a Resize.
    pickwell::console::use_terminal_screen();
    loop.step();
    host().set_display_size({120, 40});
    loop.step();
    host().set_display_size({70, 20});
    loop.step();
    loop.step();
    EXPECT_EQ(described(events), (Strings{"resize 80x24", "resize 120x40", "resize 70x20"}));
}

TEST_F(LoopTest, AnIdleLoopAsksTheHostToWaitWithoutBound) {
    // The headless host throws when asked to wait for ever with nothing left to give.
    EXPECT_THROW(loop.step(std::nullopt), pickwell::console::ScriptExhausted);
    // The timer gives the wait a bound, ten minutes away, but the posted action has to run before
    // any waiting.
    loop.start_timer(10min);
    loop.post([] {});
    EXPECT_TRUE(loop.step(std::nullopt));  // posted work first, with no wait
}

// The bar belongs to the derived class and the loop to its base, so the bar is destroyed first,
// while the loop it was added to still exists.
class BarInALoop : public LoopTest {
  protected:
    Strings log;
    pickwell::MenuBar bar{{{"File", 0, {{"Open", 0, [this] { log.push_back("open"); }}}},
                           {"Edit", 0, {{"Copy", 0, [this] { log.push_back("copy"); }}}}}};
    void SetUp() override {
        loop.add(bar);
        record_events();
    }
};

TEST_F(BarInALoop, AClickOutsideTheMenusReachesTheProgram) {
    script(clicks::at(40, 10));
    handle_script();
    EXPECT_EQ(described(events), (Strings{"move 40,10 0", "press 0 40,10", "release 0 40,10"}));
    EXPECT_EQ(text_at(1, 1, 12), " File  Edit ");  // shown before the loop waited
}

TEST_F(BarInALoop, AClickOnATitleOpensItsPulldownAndOneOutsideClosesIt) {
    // Column 8 lies on Edit, which takes columns 7 to 12. The motion before the press still
    // reaches the program because no menu is open yet.
    script(clicks::at(8, 1));
    handle_script();
    EXPECT_EQ(bar.open_pulldowns(), 1u);
    EXPECT_EQ(text_at(3, 9, 14), " Copy ");
    script(clicks::at(40, 10));
    handle_script();
    EXPECT_FALSE(bar.active());
    EXPECT_EQ(described(events), Strings{"move 8,1 0"});  // the menus took the rest
    script(join({clicks::at(8, 1), clicks::at(10, 3)}));
    handle_script();
    EXPECT_EQ(log, Strings{"copy"});
}

TEST_F(BarInALoop, TheBarWakesOnAltAloneAndLeavesOtherKeysToTheProgram) {
    script(keys::text("x"));
    handle_script();
    EXPECT_EQ(described(events), Strings{"key 120/0"});
    script(keys::alt_tap());
    handle_script();
    EXPECT_TRUE(bar.active());
    // The first Enter opens the pull-down of the highlighted title, the second chooses its first
    // item.
    script(keys::enter());
    handle_script();
    EXPECT_EQ(bar.open_pulldowns(), 1u);
    script(keys::enter());
    handle_script();
    EXPECT_EQ(log, Strings{"open"});
    EXPECT_EQ(events.size(), 1u);  // nothing of ALT reached the program
}

TEST_F(BarInALoop, ARemovedBarTakesNothing) {
    loop.remove(bar);
    script(keys::alt_with('f'));
    handle_script();
    EXPECT_FALSE(bar.active());
    EXPECT_EQ(described(events), Strings{"key 0/33"});  // ALT+F, scan code 21h
}

TEST_F(BarInALoop, ABarDestroyedByItsActionLeavesTheLoop) {
    std::unique_ptr<pickwell::MenuBar> doomed;
    doomed = std::make_unique<pickwell::MenuBar>(
        std::vector<pickwell::PullDown>{{"Zap", 0, {{"Gone", 0, [&] { doomed.reset(); }}}}});
    loop.add(*doomed);
    // The action of Gone destroys the bar while the loop is still handing it a key. The loop has
    // to forget it at that moment, or ALT+E would be offered to a dead object.
    script(join({keys::alt_with('z'), keys::enter(), keys::alt_with('e')}));
    handle_script();
    EXPECT_EQ(doomed, nullptr);
    EXPECT_EQ(bar.open_pulldowns(), 1u);  // ALT+E reached the other bar
}

class PopupInALoop : public LoopTest {
  protected:
    Strings log;
    pickwell::PopupMenu popup{{30, 8},
                              {{"Tea", 0, [this] { log.push_back("tea"); }},
                               {"Coffee", 0, [this] { log.push_back("coffee"); }}}};
    void SetUp() override {
        loop.add(popup);
        record_events();
    }
};

TEST_F(PopupInALoop, TakesKeysWhileOpenAndRunsTheChoice) {
    script(keys::text("x"));
    handle_script();
    EXPECT_EQ(events.size(), 1u);  // closed, it takes nothing
    // open() draws at once, without a step of the loop. The frame stands at column 30, row 8, and
    // the first item one row down and two columns in.
    popup.open();
    EXPECT_EQ(text_at(9, 32, 36), " Tea ");
    script(join({keys::down(), keys::enter()}));
    handle_script();
    EXPECT_EQ(log, Strings{"coffee"});
    EXPECT_FALSE(popup.is_open());
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(PopupInALoop, OpenedItComesAboveABarAddedAfterIt) {
    pickwell::MenuBar bar{{{"File", 0, {{"Open", 0, [] {}}}}}};
    loop.add(bar);
    popup.open();
    script(clicks::at(2, 1));  // on the bar's title: the open pop-up takes it and closes
    handle_script();
    EXPECT_FALSE(popup.is_open());
    EXPECT_FALSE(bar.active());
}

TEST_F(PopupInALoop, EscOrAClickOutsideClosesIt) {
    popup.open();
    script(keys::esc());
    handle_script();
    EXPECT_FALSE(popup.is_open());
    popup.open();
    script(clicks::at(70, 20));
    handle_script();
    EXPECT_FALSE(popup.is_open());
    EXPECT_TRUE(events.empty());  // it took the click and the motion before it
    EXPECT_TRUE(log.empty());
    popup.open();
    // Tea is on row 9 and Coffee on row 10, so this click chooses the second item.
    script(clicks::at(32, 10));
    handle_script();
    EXPECT_EQ(log, Strings{"coffee"});
}

}  // namespace
}  // namespace loop_tests
