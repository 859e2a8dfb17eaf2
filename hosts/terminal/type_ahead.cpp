/*
 * Queues input events first in, first out, refusing a new one at kCapacity so that those already
 * held stay.
 */
#include "hosts/terminal/type_ahead.h"

namespace pickwell::console::terminal {

bool TypeAhead::push(const InputEvent& event) {
    if (events_.size() >= kCapacity) return false;
    events_.push_back(event);
    return true;
}

std::optional<InputEvent> TypeAhead::pop() {
    if (events_.empty()) return std::nullopt;
    InputEvent event = events_.front();
    events_.pop_front();
    return event;
}

}  // namespace pickwell::console::terminal
