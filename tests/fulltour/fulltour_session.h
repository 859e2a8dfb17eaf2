// Helpers for running fulltour from start to end on the headless host: a session dismisses the
// opening box, plays the test's steps and leaves through Exit to DOS, and must end with status 0.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <pickwell/headless_host.h>

#include "fulltour/fulltour.h"
#include "tests/support/program_run.h"
#include "tests/support/screen.h"

namespace fulltour_testing {

using pickwell::console::HeadlessHost;
using testing_support::attr;
using testing_support::attr_at;
using testing_support::cell_at;
using testing_support::char_at;
using testing_support::text_at;
namespace keys = pickwell::console::keys;
namespace clicks = pickwell::console::clicks;

// Columns of the bar's items on row 1: each name with one blank on either side.
struct BarItem {
    char hotkey;
    int first;
    int last;
};
inline constexpr BarItem kOptions{'O', 1, 9};
inline constexpr BarItem kExit{'E', 10, 15};
inline constexpr BarItem kHelp{'H', 16, 21};

inline constexpr int kMenuBack = 7;    // light gray
inline constexpr int kBarBack = 2;     // green
inline constexpr int kScreenBack = 1;  // blue

// Whether the bar's highlight lies on `bar_item` (every cell of it on the bar colour).
inline bool highlighted(const BarItem& bar_item) {
    for (int col = bar_item.first; col <= bar_item.last; ++col)
        if (attr_at(col, 1) >> 4 != kBarBack) return false;
    return true;
}

inline bool bar_without_highlight() {
    for (int col = kOptions.first; col <= kHelp.last; ++col)
        if (attr_at(col, 1) >> 4 != kMenuBack) return false;
    return true;
}

inline int stack_depth() {
    int depth = 0;
    for (const fulltour::Node* n = fulltour::openedlist.Node_ptr; n != nullptr; n = n->Previous)
        ++depth;
    return depth;
}

inline txmenu* innermost() {
    return fulltour::openedlist.Node_ptr->Item;
}

// The whole screen, to compare before and after something was shown over it.
using Snapshot = std::vector<pickwell::console::Cell>;
inline Snapshot snapshot() {
    const auto cells = pickwell::console::machine().video().cells();
    return Snapshot(cells.begin(), cells.end());
}

// Where `now` differs from `before` first, as "column C, row R: ch/attr was ch/attr"; empty
// when they are the same. With `visible_only`, the foreground of a blank does not count.
inline std::string first_difference(const Snapshot& now, const Snapshot& before,
                                    bool visible_only = false) {
    const auto same = [visible_only](const pickwell::console::Cell& a,
                                     const pickwell::console::Cell& b) {
        if (!visible_only || a.ch != ' ') return a == b;
        return b.ch == ' ' && a.attr >> 4 == b.attr >> 4;
    };
    for (std::size_t i = 0; i < now.size() && i < before.size(); ++i) {
        if (same(now[i], before[i])) continue;
        const auto cell = [](const pickwell::console::Cell& c) {
            return std::to_string(c.ch) + "/" + std::to_string(c.attr);
        };
        return "column " + std::to_string(i % pickwell::console::kDefaultScreenSize.cols + 1) +
               ", row " + std::to_string(i / pickwell::console::kDefaultScreenSize.cols + 1) +
               ": " + cell(now[i]) + " was " + cell(before[i]);
    }
    return "";
}

// A cell of a drop shadow: blank on black, in whatever foreground was current.
inline bool shadow_blank(const pickwell::console::Cell& cell) {
    return cell.ch == ' ' && cell.attr >> 4 == 0;
}

inline void dismiss_opening_box(HeadlessHost& host) {
    host.push(keys::text(" "));
}

// Clicks work in every state of the main loop, whether or not the bar was activated.
inline void exit_to_dos(HeadlessHost& host) {
    host.push(clicks::at(kExit.first + 1, 1));
    host.push(clicks::at(13, 3));  // " Exit to DOS "
}

// Runs the program with `steps` between the opening box and the exit.
inline void run_session(const std::function<void(HeadlessHost&)>& steps,
                        int (*entry)() = &fulltour::main) {
    const auto outcome = testing_support::run_program(entry, [&](HeadlessHost& host) {
        dismiss_opening_box(host);
        steps(host);
        exit_to_dos(host);
    });
    EXPECT_TRUE(outcome.exited_with(0)) << testing_support::describe(outcome);
}

}  // namespace fulltour_testing
