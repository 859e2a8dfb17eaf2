// fulltour's real code under long seeded streams of random keys and clicks. Whenever it waits for
// input: the stack holds the bar at the bottom and above it only open pull-downs, each once; a
// pull-down is open exactly while it is on the stack; every open menu's saved area lies on the
// screen; and with all pull-downs closed, the screen outside the bar, the sample menu and the
// captions is as the main screen first drew it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "tests/fulltour/fulltour_session.h"
#include "tests/hardening/random_run.h"

namespace {

using namespace fulltour_testing;
using hardening::Action;
using hardening::Area;
using hardening::Fault;
using pickwell::console::InputEvent;

const std::array<txmenu*, 8> kPullDowns = {
    &fulltour::optionmenu,     &fulltour::exitmenu,        &fulltour::helpmenu,
    &fulltour::outerwidthmenu, &fulltour::borderstylemenu, &fulltour::shadowmenu,
    &fulltour::colormenu,      &fulltour::COLORmenu,
};

// The captions beside the sample menu, rows 15 and 16 from column 16 to the arrow in column 40.
constexpr Area kCaptions{16, 15, 40, 16};

Area menu_area(const menu& m) {
    return {m.left, m.top, m.right, m.bottom};
}
Area saved_area(const menu& m) {
    return {m.left, m.top, m.right + 2, m.bottom + 1};
}

bool on_screen(const Area& a) {
    return a.left >= 1 && a.top >= 1 && a.left <= a.right && a.top <= a.bottom &&
           a.right <= pickwell::console::kDefaultScreenSize.cols &&
           a.bottom <= pickwell::console::kDefaultScreenSize.rows;
}

// The main loop works in the whole screen; an information box leaves its inner window active
// while it waits.
bool box_shown() {
    text_info info{};
    gettextinfo(&info);
    return info.winleft != 1 || info.wintop != 1 ||
           info.winright != pickwell::console::kDefaultScreenSize.cols ||
           info.winbottom != pickwell::console::kDefaultScreenSize.rows;
}

std::string all_hotkeys() {
    std::set<char> seen;
    for (txmenu* m : {&fulltour::topmenubar, &fulltour::samplemenu})
        for (int k = 0; k < m->num_items; ++k)
            seen.insert(m->i_list[k].hotkey);
    for (txmenu* m : kPullDowns)
        for (int k = 0; k < m->num_items; ++k)
            seen.insert(m->i_list[k].hotkey);
    seen.erase('-');
    return {seen.begin(), seen.end()};
}

class FulltourRun : public hardening::RandomRun {
  public:
    FulltourRun(std::uint32_t seed, std::uint64_t events)
        : RandomRun(seed, events, all_hotkeys()) {}

  private:
    void check() override {
        // The opening box comes before the bar is opened and pushed.
        if (fulltour::openedlist.Node_ptr == nullptr && !main_loop_ && box_shown()) return;
        main_loop_ = true;
        check_stack();
        check_open_menus();
        // Clicks count only while the pointer shows; every hide along the way has its show.
        if (mouse() && !pickwell::console::machine().mouse_driver().pointer_shown())
            fail("the mouse pointer is hidden");
        if (box_shown()) {
            if (stack_depth() != 1) fail("an information box over open pull-downs");
            return;
        }
        if (reference_.empty()) {
            reference_ = snapshot();
            first_sample_ = saved_area(fulltour::samplemenu);
        }
        if (stack_depth() == 1) check_main_screen();
    }

    void check_stack() {
        std::set<const txmenu*> seen;
        for (const fulltour::Node* n = fulltour::openedlist.Node_ptr; n != nullptr;
             n = n->Previous) {
            const txmenu* m = n->Item;
            if (!seen.insert(m).second) fail("a menu is on the stack twice");
            if (n->Previous == nullptr) {
                if (m != &fulltour::topmenubar) fail("the bottom of the stack is not the bar");
            } else if (std::ranges::find(kPullDowns, m) == kPullDowns.end()) {
                fail("a menu other than a pull-down above the bar");
            }
        }
        if (seen.empty()) fail("the stack is empty");
        for (txmenu* m : kPullDowns) {
            if ((m->isopened() != 0) != seen.contains(m))
                fail("a pull-down is open but not on the stack, or on it but closed");
        }
    }

    void check_open_menus() {
        if (!fulltour::topmenubar.isopened()) fail("the bar is closed");
        if (!fulltour::samplemenu.isopened()) fail("the sample menu is closed");
        for (txmenu* m : {&fulltour::topmenubar, &fulltour::samplemenu})
            if (!on_screen(saved_area(*m))) fail("an open menu's saved area leaves the screen");
        for (txmenu* m : kPullDowns)
            if (m->isopened() && !on_screen(saved_area(*m)))
                fail("an open menu's saved area leaves the screen");
    }

    void check_main_screen() {
        const Area bar = menu_area(fulltour::topmenubar);
        const Area sample = saved_area(fulltour::samplemenu);
        const auto cells = pickwell::console::machine().video().cells();
        for (int row = 1; row <= pickwell::console::kDefaultScreenSize.rows; ++row) {
            for (int col = 1; col <= pickwell::console::kDefaultScreenSize.cols; ++col) {
                if (bar.contains(col, row) || sample.contains(col, row) ||
                    first_sample_.contains(col, row) || kCaptions.contains(col, row))
                    continue;
                const auto i = static_cast<std::size_t>(
                    (row - 1) * pickwell::console::kDefaultScreenSize.cols + col - 1);
                if (cells[i] != reference_[i]) {
                    fail("with all pull-downs closed, the cell at column " + std::to_string(col) +
                         ", row " + std::to_string(row) + " is not as the main screen drew it");
                }
            }
        }
    }

    // The opening box hides the pointer for good, so only a key ends it; a help box ends on a
    // click too.
    bool waits_for_any_key() override { return fulltour::openedlist.Node_ptr == nullptr; }

    // " Exit to DOS " is the only item of its pull-down: Enter, its hotkey or a click on it.
    bool would_leave(const Action& action) override {
        if (!fulltour::exitmenu.isopened()) return false;
        const std::string typed = hardening::typed_characters(action);
        if (typed.find_first_of("eE\r") != std::string::npos) return true;
        const auto press = hardening::left_press(action);
        return press && menu_area(fulltour::exitmenu).contains(press->col, press->row);
    }

    std::optional<Area> click_target() override {
        if (box_shown()) return std::nullopt;
        return menu_area(*innermost());  // the stack holds the bar from here on
    }

    std::vector<InputEvent> exit_step() override {
        if (box_shown()) return keys::text(" ");
        if (mouse()) {
            if (fulltour::exitmenu.isopened()) return clicks::at(13, 3);  // " Exit to DOS "
            return clicks::at(kExit.first + 1, 1);
        }
        if (fulltour::exitmenu.isopened()) return keys::text("E");
        if (stack_depth() > 1) return keys::esc();
        auto activate_and_open = keys::alt_tap();
        const auto open_exit = keys::text("E");
        activate_and_open.insert(activate_and_open.end(), open_exit.begin(), open_exit.end());
        return activate_and_open;
    }

    bool main_loop_ = false;
    Snapshot reference_;
    Area first_sample_{};
};

class FulltourRandomEvents : public testing::TestWithParam<std::uint32_t> {};

TEST_P(FulltourRandomEvents, KeepsItsInvariantsAndExitsCleanly) {
    FulltourRun run(GetParam(), hardening::events_per_seed());
    hardening::expect_clean_run(&fulltour::main, run);
}

TEST_P(FulltourRandomEvents, KeepsItsInvariantsAndExitsCleanlyWithoutAMouse) {
    FulltourRun run(GetParam(), hardening::events_per_seed());
    run.without_mouse();
    hardening::expect_clean_run(&fulltour::main, run);
}

INSTANTIATE_TEST_SUITE_P(Seeds, FulltourRandomEvents,
                         testing::ValuesIn(hardening::seeds_or({1, 2})));

bool stray_cell() {
    const unsigned char cell[2] = {'X', 0x4F};
    return puttext(5, 24, 5, 24, cell) != 0;
}
bool pull_down_pushed_twice() {
    if (box_shown() || stack_depth() < 2) return false;
    fulltour::openedlist.Add(innermost());
    return true;
}
bool sample_menu_pushed() {
    fulltour::openedlist.Add(&fulltour::samplemenu);
    return true;
}
bool sample_menu_off_screen() {
    fulltour::samplemenu.right =
        pickwell::console::kDefaultScreenSize.cols;  // its shadow band now leaves the screen
    return true;
}
bool pull_down_opened_unpushed() {
    if (box_shown() || fulltour::helpmenu.isopened()) return false;
    fulltour::helpmenu.open();
    return true;
}

class FulltourFaults : public testing::TestWithParam<hardening::Fault> {};

// The checks must see each kind of fault that they guard against, wherever the run then is.
TEST_P(FulltourFaults, AreReportedWithTheSeed) {
    hardening::expect_fault_reported<FulltourRun>(&fulltour::main, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Kinds, FulltourFaults,
                         testing::Values(Fault{"StrayCell", &stray_cell},
                                         Fault{"PullDownPushedTwice", &pull_down_pushed_twice},
                                         Fault{"SampleMenuPushed", &sample_menu_pushed},
                                         Fault{"SampleMenuOffScreen", &sample_menu_off_screen},
                                         Fault{"PullDownOpenedUnpushed",
                                               &pull_down_opened_unpushed}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
