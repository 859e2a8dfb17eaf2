#include <pickwell/headless_host.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>

#include <pickwell/input_wake.h>
#include <pickwell/keyboard_layout.h>
#include <pickwell/scan_codes.h>

#include "text/cp437.h"
#include "text/utf8.h"

namespace pickwell::console {
namespace {

// Waits up to `timeout_ms` for another thread to wake the input wait; whether it did.
bool wait_for_wake(int timeout_ms) {
    pollfd wake{input_wake_descriptor(), POLLIN, 0};
    return ::poll(&wake, 1, timeout_ms) > 0;
}

}  // namespace

HeadlessHost& HeadlessHost::push(const InputEvent& event) {
    steps_.emplace_back(event);
    return *this;
}

HeadlessHost& HeadlessHost::push(const std::vector<InputEvent>& events) {
    for (const InputEvent& event : events)
        push(event);
    return *this;
}

HeadlessHost& HeadlessHost::checkpoint(Checkpoint check) {
    steps_.emplace_back(std::move(check));
    return *this;
}

bool HeadlessHost::script_finished() const {
    for (const auto& step : steps_) {
        const auto* event = std::get_if<InputEvent>(&step);
        if (event == nullptr) return false;
        if (const auto* key = std::get_if<KeyEvent>(event); key != nullptr && !key->released)
            return false;
        if (const auto* mouse = std::get_if<MouseEvent>(event); mouse != nullptr && mouse->buttons)
            return false;
    }
    return true;
}

std::optional<InputEvent> HeadlessHost::next_event(Deadline deadline) {
    for (;;) {
        if (!steps_.empty() && std::holds_alternative<InputEvent>(steps_.front())) {
            const InputEvent event = std::get<InputEvent>(steps_.front());
            steps_.pop_front();
            return event;
        }
        if (!deadline.waits()) return std::nullopt;
        if (!steps_.empty()) {
            const Checkpoint check = std::get<Checkpoint>(steps_.front());
            steps_.pop_front();
            check();
            continue;
        }
        if (on_idle_) on_idle_(*this);
        if (!steps_.empty()) continue;
        // Nothing more will come from the script: a bounded wait passes its time unless another
        // thread wakes it, an unbounded one ends at a wake that is already there or would hang.
        if (!deadline.bounded()) {
            if (wait_for_wake(0)) return std::nullopt;
            throw ScriptExhausted();
        }
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline.when() - Deadline::Clock::now());
        wait_for_wake(static_cast<int>(std::clamp<long long>(left.count(), 0, 60'000)));
        return std::nullopt;
    }
}

namespace keys {
namespace {

std::vector<InputEvent> make_and_break(std::uint8_t scan, std::uint16_t code) {
    return {KeyEvent{scan, false, false, code}, KeyEvent{scan, true, false, 0}};
}

void append(std::vector<InputEvent>& to, const std::vector<InputEvent>& events) {
    to.insert(to.end(), events.begin(), events.end());
}

const KeyEvent kAltMake{scan::kAlt, false, false, 0};
const KeyEvent kAltBreak{scan::kAlt, true, false, 0};

}  // namespace

std::vector<InputEvent> text(std::string_view characters) {
    std::vector<InputEvent> events;
    for (const char c : characters) {
        const auto ch = static_cast<std::uint8_t>(c);
        const auto key = key_for_ascii(ch);
        append(events, key ? stroke(key->scan, key->shift) : make_and_break(0, ch));
    }
    return events;
}

std::vector<InputEvent> utf8_text(std::string_view characters) {
    std::vector<InputEvent> events;
    while (!characters.empty()) {
        const pickwell::text::Utf8Decoded decoded = pickwell::text::utf8_decode(characters);
        if (decoded.length <= 0)
            throw std::invalid_argument("keys::utf8_text: the text is not valid UTF-8");
        const char32_t c = decoded.value;
        characters.remove_prefix(static_cast<std::size_t>(decoded.length));
        // Control characters (Enter as \r, Tab, Backspace) are typed as text() types them.
        const auto byte =
            c < 0x20 ? static_cast<std::uint8_t>(c) : pickwell::text::unicode_to_cp437(c);
        if (byte && (c < 0x20 || *byte >= 0x20) && *byte != 0x7F) {
            append(events, text(std::string(1, static_cast<char>(*byte))));
        } else if (c >= 0x7F && c < 0xA0) {
            throw std::invalid_argument("keys::utf8_text: the text holds a control character");
        } else {
            events.push_back(KeyEvent{0, false, false, 0, c});
            events.push_back(KeyEvent{0, true, false, 0});
        }
    }
    return events;
}

std::vector<InputEvent> stroke(std::uint8_t scan, bool shift, bool ctrl, bool alt) {
    return make_and_break(scan, bios_code(scan, Modifiers{shift, ctrl, alt}));
}

std::vector<InputEvent> enter() {
    return stroke(scan::kEnter);
}
std::vector<InputEvent> esc() {
    return stroke(scan::kEsc);
}
std::vector<InputEvent> up() {
    return stroke(scan::kUp);
}
std::vector<InputEvent> down() {
    return stroke(scan::kDown);
}
std::vector<InputEvent> left() {
    return stroke(scan::kLeft);
}
std::vector<InputEvent> right() {
    return stroke(scan::kRight);
}

std::vector<InputEvent> alt_tap(int repeats) {
    std::vector<InputEvent> events{kAltMake};
    for (int i = 0; i < repeats; ++i)
        events.push_back(kAltMake);
    events.push_back(kAltBreak);
    return events;
}

std::vector<InputEvent> alt_with(char c) {
    std::vector<InputEvent> events{kAltMake};
    if (const auto key = key_for_ascii(static_cast<std::uint8_t>(c)))
        append(events, stroke(key->scan, false, false, true));
    events.push_back(kAltBreak);
    return events;
}

}  // namespace keys

namespace clicks {

std::vector<InputEvent> at(int col, int row, int button) {
    const int x = 8 * (col - 1), y = 8 * (row - 1);
    return {MouseEvent{x, y, static_cast<std::uint8_t>(1 << button)}, MouseEvent{x, y, 0}};
}

InputEvent move_to(int col, int row) {
    return MouseEvent{8 * (col - 1), 8 * (row - 1), 0};
}

}  // namespace clicks

}  // namespace pickwell::console
