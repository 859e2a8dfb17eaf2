// Events that wait for room: a key that would not fit into the full type-ahead buffer, and every
// event after it, in the order they came.
#pragma once

#include <deque>
#include <optional>

#include <pickwell/input_events.h>

#include "console/keyboard_bios.h"

namespace pickwell::console {

class HeldEvents {
  public:
    explicit HeldEvents(const KeyboardBios& keyboard) : keyboard_(keyboard) {}

    // Holds `event` when it must wait; returns whether it did.
    bool hold_if_needed(const InputEvent& event);
    // The first held event, once there is room for it.
    std::optional<InputEvent> take_ready();

  private:
    bool fits(const InputEvent& event) const;

    const KeyboardBios& keyboard_;
    std::deque<InputEvent> held_;
};

}  // namespace pickwell::console
