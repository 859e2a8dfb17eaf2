// The events the host holds for the program: keys and clicks that arrive faster than the
// program takes them, or while the screen cannot be shown (a terminal too small for it). At
// most kCapacity are kept, so that memory stays flat under any flood of input: what arrives
// beyond that is dropped, and the host beeps as the PC does when its keyboard buffer is full.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>

#include <pickwell/host.h>

namespace pickwell::console::terminal {

class TypeAhead {
  public:
    static constexpr std::size_t kCapacity = 4096;

    // Keeps `event` after those held; false when the buffer is full and it was dropped.
    bool push(const InputEvent& event);
    // The event held longest, taken out; empty when none is held.
    std::optional<InputEvent> pop();
    std::size_t size() const { return events_.size(); }

  private:
    std::deque<InputEvent> events_;
};

}  // namespace pickwell::console::terminal
