#include "console/machine.h"

#include <utility>

namespace pickwell::console {
namespace {

constexpr int kKeyboardVector = 9;

std::unique_ptr<Machine>& current() {
    static std::unique_ptr<Machine> machine;
    return machine;
}

// The keyboard BIOS's own vector-9 handler: takes the latched event into the shift flags and
// the type-ahead buffer.
void bios_keyboard_handler() {
    Machine& m = machine();
    m.keyboard().handle(m.latched_key());
}

// Sets a flag for the life of a scope and puts its old value back, also when a handler throws.
class ScopedFlag {
  public:
    explicit ScopedFlag(bool& flag) : flag_(flag), old_(std::exchange(flag, true)) {}
    ~ScopedFlag() { flag_ = old_; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

  private:
    bool& flag_;
    bool old_;
};

bool needs_room(const InputEvent& event) {
    const auto* key = std::get_if<KeyEvent>(&event);
    return key != nullptr && !key->released && key->code != 0;
}

}  // namespace

Machine::Machine(std::unique_ptr<Host> host)
    : host_(std::move(host)), text_(video_, *host_), mouse_driver_(host_->has_mouse()) {
    vectors_[kKeyboardVector] = &bios_keyboard_handler;
}

Machine& machine() {
    if (!current()) current() = std::make_unique<Machine>(make_default_host());
    return *current();
}

const VideoMemory& screen() {
    return machine().video();
}

Machine& install(std::unique_ptr<Host> host) {
    // The old host gives back what it holds (a terminal's modes) before the new one starts.
    current().reset();
    current() = std::make_unique<Machine>(std::move(host));
    return *current();
}

Machine::ScreenStamp Machine::stamp() const {
    std::optional<CellPosition> pointer;
    if (mouse_driver_.pointer_shown())
        pointer = CellPosition{mouse_driver_.pointer_col(), mouse_driver_.pointer_row()};
    return ScreenStamp{video_.generation(), pointer};
}

Machine::ScreenStamp Machine::present_if_changed() {
    const ScreenStamp now = stamp();
    if (presented_ != now) {
        presented_ = now;
        host_->present(Frame{video_, now.pointer});
    }
    return now;
}

void Machine::poll(Wait wait) {
    if (polling_) return;
    const ScopedFlag polling(polling_);

    const ScreenStamp shown = present_if_changed();
    if (deliver_held()) {
        quiet_since_.reset();
        return;
    }
    // A program that asks twice in a row without drawing anything in between is only waiting:
    // let the host sleep until something happens instead of spinning. Nothing has changed the
    // screen since it was shown: no held event was applied, and hosts do not draw.
    const bool idle = quiet_since_ == shown;
    const auto event = host_->next_event(wait == Wait::always || idle);
    if (!event) {
        quiet_since_ = shown;
        return;
    }
    deliver(*event);
}

void Machine::deliver(const InputEvent& event) {
    quiet_since_.reset();  // whatever the event changed, the program has not seen it yet
    if (!held_.empty() || (needs_room(event) && !keyboard_.has_room())) {
        held_.push_back(event);
        return;
    }
    apply(event);
}

bool Machine::deliver_held() {
    if (held_.empty() || (needs_room(held_.front()) && !keyboard_.has_room())) return false;
    const InputEvent event = held_.front();
    held_.pop_front();
    apply(event);
    return true;
}

void Machine::apply(const InputEvent& event) {
    // The keyboard hook and the mouse event handler run while the event is applied; their own
    // input queries must not take further events.
    const ScopedFlag polling(polling_);
    if (const auto* key = std::get_if<KeyEvent>(&event)) {
        latched_key_ = *key;
        if (interrupt_handler handler = vectors_[kKeyboardVector]) handler();
    } else {
        mouse_driver_.handle(std::get<MouseEvent>(event));
    }
}

bool Machine::key_waiting() const {
    return pushed_back_.has_value() || pending_scan_.has_value() || !keyboard_.empty();
}

int Machine::read_key_byte() {
    while (!key_waiting())
        poll(Wait::always);
    if (pushed_back_) return std::exchange(pushed_back_, std::nullopt).value();
    if (pending_scan_) return std::exchange(pending_scan_, std::nullopt).value();
    const std::uint16_t code = keyboard_.pop().value();
    const auto ch = static_cast<std::uint8_t>(code & 0xFF);
    const auto scan = static_cast<std::uint8_t>(code >> 8);
    // Keys without a character (arrows, function keys, ALT combinations) come as 0, then the
    // scan code. The grey keys of enhanced keyboards mark theirs with E0h; a character that came
    // without a key (scan code 0) is that character, E0h included.
    if (ch == 0 || (ch == 0xE0 && scan != 0)) {
        pending_scan_ = scan;
        return 0;
    }
    return ch;
}

int Machine::unget_key_byte(int c) {
    if (pushed_back_) return -1;
    pushed_back_ = c & 0xFF;
    return *pushed_back_;
}

interrupt_handler Machine::vector(int intno) const {
    if (intno < 0 || intno >= static_cast<int>(vectors_.size())) return nullptr;
    return vectors_[static_cast<std::size_t>(intno)];
}

void Machine::set_vector(int intno, interrupt_handler handler) {
    if (intno < 0 || intno >= static_cast<int>(vectors_.size())) return;
    vectors_[static_cast<std::size_t>(intno)] = handler;
}

void Machine::video_bios(const REGS& in, REGS& out) {
    switch (in.h.ah) {
        case 0x01:  // set cursor shape
            video_.set_cursor_shape(CursorShape{in.h.ch, in.h.cl});
            break;
        case 0x03:  // read cursor position and shape (one display page: page 0)
            out.h.ch = video_.cursor_shape().start;
            out.h.cl = video_.cursor_shape().end;
            out.h.dh = static_cast<std::uint8_t>(video_.cursor_row());
            out.h.dl = static_cast<std::uint8_t>(video_.cursor_col());
            break;
        default:
            break;
    }
}

void Machine::keyboard_bios(const REGS& in, REGS& out) {
    if (in.h.ah != 0x02) return;
    poll(Wait::when_idle);
    out.h.al = keyboard_.shift_flags();
}

void Machine::interrupt(int intno, const REGS& in, REGS& out, const SREGS& segs) {
    out = in;
    switch (intno) {
        case 0x10:
            video_bios(in, out);
            break;
        case 0x16:
            keyboard_bios(in, out);
            break;
        case 0x33:
            // Queries of the position and of presses are the program looking for input.
            if (in.x.ax == 0x03 || in.x.ax == 0x05) poll(Wait::when_idle);
            mouse_driver_.call(in, out, segs);
            break;
        default:
            break;
    }
}

}  // namespace pickwell::console
