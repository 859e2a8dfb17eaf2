#include "hosts/terminal/linux_alt_watcher.h"

#include <gtest/gtest.h>

#include <deque>

#include <pickwell/scan_codes.h>

namespace pickwell::console::terminal {
namespace {

constexpr KeyEvent kLeftMake{scan::kAlt, false, false, 0};
constexpr KeyEvent kLeftBreak{scan::kAlt, true, false, 0};
constexpr KeyEvent kRightMake{scan::kAlt, false, true, 0};
constexpr KeyEvent kRightBreak{scan::kAlt, true, true, 0};

struct WatchCase {
    std::string name;
    std::vector<std::optional<std::uint8_t>> states;  // one per sample
    std::vector<KeyEvent> expected;
};

class Watcher : public testing::TestWithParam<WatchCase> {};

TEST_P(Watcher, TurnsAltBitChangesIntoMakesAndBreaks) {
    std::deque<std::optional<std::uint8_t>> states(GetParam().states.begin(),
                                                   GetParam().states.end());
    LinuxAltWatcher watcher([&states] {
        const auto state = states.front();
        states.pop_front();
        return state;
    });
    std::vector<KeyEvent> events;
    for (std::size_t i = 0; i < GetParam().states.size(); ++i)
        watcher.sample(events);
    EXPECT_EQ(events, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    ShiftStates, Watcher,
    testing::Values(WatchCase{"idle", {0, 0, 0}, {}},
                    WatchCase{"tap", {0, 8, 8, 8, 0}, {kLeftMake, kLeftBreak}},
                    WatchCase{"right_alt", {2, 0}, {kRightMake, kRightBreak}},
                    WatchCase{"both", {10, 8, 0}, {kLeftMake, kRightMake, kRightBreak, kLeftBreak}},
                    // Shift (bit 0) and Ctrl (bit 2) are not ALT.
                    WatchCase{"other_modifiers", {1, 4, 5, 0}, {}},
                    WatchCase{"alt_with_shift", {9, 1, 0}, {kLeftMake, kLeftBreak}},
                    // A failed read changes nothing: the release shows at the next good read.
                    WatchCase{"unreadable", {8, std::nullopt, 0}, {kLeftMake, kLeftBreak}}),
    [](const auto& info) { return info.param.name; });

TEST(Watcher, ReadsOftenEnoughForAnAltTap) {
    EXPECT_LE(LinuxAltWatcher::kInterval.count(), 50);
}

TEST(Watcher, NotALinuxConsole) {
    EXPECT_EQ(linux_console_shift_state(-1), std::nullopt);
}

}  // namespace
}  // namespace pickwell::console::terminal
