// Seeded streams of what a restless user does at the emulated PC: hotkeys, arrows, Enter, Esc,
// taps of ALT, ALT with letters, any byte, any key with any modifiers, and clicks of either
// button anywhere on the screen.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <pickwell/headless_host.h>

namespace hardening {

// A rectangle of cells, 1-based and inclusive.
struct Area {
    int left, top, right, bottom;
    bool contains(int col, int row) const {
        return left <= col && col <= right && top <= row && row <= bottom;
    }
};

// One thing the user does: the events it sends and how to tell it in a failure message.
struct Action {
    std::vector<pickwell::console::InputEvent> events;
    std::string what;
};

class RandomInput {
  public:
    // `hotkeys` are the characters the program's menus react to; each is typed in either case.
    RandomInput(std::uint32_t seed, std::string hotkeys);

    // A key stroke of any of the families above.
    Action key();
    // A press and release anywhere, or, at even odds, inside `target` when there is one.
    Action click(const std::optional<Area>& target);
    // True with the given chance in percent.
    bool chance(int percent);

  private:
    int uniform(int low, int high);  // inclusive

    std::mt19937 rng_;
    std::string hotkeys_;
};

// The bytes that the action's keys put into the type-ahead buffer as characters, in order;
// extended keys (those read as 0, then a scan code) add none.
std::string typed_characters(const Action& action);
// The cell of the action's left-button press, if it has one.
struct CellAt {
    int col, row;
};
std::optional<CellAt> left_press(const Action& action);

}  // namespace hardening
