#include "console/held_events.h"

#include <variant>

namespace pickwell::console {

bool HeldEvents::fits(const InputEvent& event) const {
    // Only a press of a key with a code or a character goes into the buffer.
    const auto* key = std::get_if<KeyEvent>(&event);
    const bool needs_room = key != nullptr && !key->released && (key->code != 0 || key->text != 0);
    return !needs_room || keyboard_.has_room();
}

bool HeldEvents::hold_if_needed(const InputEvent& event) {
    if (held_.empty() && fits(event)) return false;
    held_.push_back(event);
    return true;
}

std::optional<InputEvent> HeldEvents::take_ready() {
    if (held_.empty() || !fits(held_.front())) return std::nullopt;
    InputEvent event = held_.front();
    held_.pop_front();
    return event;
}

}  // namespace pickwell::console
