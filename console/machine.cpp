#include "console/machine.h"

#include <cstdio>
#include <utility>

#include <pickwell/pc_settings.h>

#include "console/bios_services.h"
#include "console/standard_streams.h"

namespace pickwell::console {
namespace {

constexpr int kKeyboardVector = 9;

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

}  // namespace

Machine::Machine(std::unique_ptr<Host> host)
    : host_(std::move(host)),
      text_(video_, *host_),
      mouse_driver_(host_->has_mouse()),
      presenter_(*host_, video_, mouse_driver_),
      held_(keyboard_),
      key_bytes_(keyboard_) {
    vectors_.set(kKeyboardVector, &bios_keyboard_handler);
    // Before the host may take the descriptors over, while they are still what the program got.
    connect_standard_streams(this);
    // A DOS-era program's output belongs on the screen from its first byte.
    take_program_output();
}

Machine::~Machine() {
    release_standard_streams(*this);
}

void Machine::poll(Wait wait) {
    if (polling_) return;
    const ScopedFlag polling(polling_);
    idle_.begin_query();
    take_program_output();
    const ScreenStamp shown = presenter_.present_if_changed();
    if (const std::optional<InputEvent> ready = held_.take_ready()) {
        idle_.note_held_event_applied();
        apply(*ready);
        return;
    }
    // The host may wait only when nothing is pending: held events were applied above, and a key
    // in the buffer or pushed back is there to be read.
    const bool idle = idle_.idle_at(shown) && !key_waiting();
    Deadline deadline = Deadline::right_away();
    if (wait == Wait::until_event) deadline = Deadline::without_bound();
    if (wait == Wait::when_idle && idle) deadline = idle_.idle_deadline();
    const auto event = host_->next_event(deadline);
    if (!event) {
        idle_.note_empty_query(shown);
        return;
    }
    deliver(*event);
}

void Machine::write_dos_text(std::string_view bytes) {
    for (const char c : bytes)
        text_.put_dos_text(static_cast<std::uint8_t>(c));
}

void Machine::take_program_output() {
    if (pc_settings().output != ProgramOutput::dos_text) return;
    // DOS wrote each character at once; a C stream keeps a part line until it is flushed (the
    // C++ streams write through it unless a program unties them).
    std::fflush(stdout);
    write_dos_text(host_->program_output());
}

void Machine::end_of_program() {
    take_program_output();
    // What is written from now on (by exit handlers) goes to the descriptors.
    release_standard_streams(*this);
    host_->program_ended(presenter_.frame());
}

void Machine::deliver(const InputEvent& event) {
    idle_.note_event();  // whatever the event changed, the program has not seen it yet
    if (!held_.hold_if_needed(event)) apply(event);
}

void Machine::apply(const InputEvent& event) {
    // The keyboard hook and the mouse event handler run while the event is applied; their own
    // input queries must not take further events.
    const ScopedFlag polling(polling_);
    if (const auto* key = std::get_if<KeyEvent>(&event)) {
        latched_key_ = *key;
        if (interrupt_handler handler = vectors_.get(kKeyboardVector)) handler();
    } else {
        mouse_driver_.handle(std::get<MouseEvent>(event));
    }
}

bool Machine::key_available() {
    if (!key_waiting()) poll(Wait::when_idle);
    return key_waiting();
}

int Machine::read_key_byte() {
    while (!key_waiting())
        poll(Wait::until_event);
    return key_bytes_.take().value();
}

std::uint16_t Machine::read_key_word() {
    while (keyboard_.empty())
        poll(Wait::until_event);
    return keyboard_.pop().value();
}

void Machine::sleep_until(PcClock::time_point when) {
    if (polling_) {
        clock_.sleep_until(when);
        return;
    }
    // A wait of the program's: meanwhile the host takes input as at any query (Ctrl-C, the
    // terminal's size) and the keys are kept for the program.
    take_program_output();
    presenter_.present_if_changed();
    while (clock_.now() < when) {
        if (const std::optional<InputEvent> ready = held_.take_ready()) {
            apply(*ready);
            continue;
        }
        if (const auto event = clock_.wait_for_input(*host_, when)) deliver(*event);
    }
}

PcClock::time_point Machine::read_clock() {
    note_clock_read();
    return clock_.now();
}

void Machine::refresh_low_memory() {
    if (!low_memory_.exposed()) return;
    low_memory_.set_byte(bda::kShiftFlags, keyboard_.shift_flags());
    low_memory_.set_byte(bda::kHeldKeys, keyboard_.held_keys());
    low_memory_.set_byte(bda::kCursorPosition, static_cast<std::uint8_t>(video_.cursor_col()));
    low_memory_.set_byte(bda::kCursorPosition + 1, static_cast<std::uint8_t>(video_.cursor_row()));
    low_memory_.set_byte(bda::kCursorShape, video_.cursor_shape().end);
    low_memory_.set_byte(bda::kCursorShape + 1, video_.cursor_shape().start);
    low_memory_.set_dword(bda::kTickCount, clock_.tick_count());
    low_memory_.set_byte(bda::kMidnight, clock_.midnight_passed() ? 1 : 0);
}

void Machine::interrupt(int intno, const REGS& in, REGS& out, const SREGS& segs) {
    out = in;
    switch (intno) {
        case 0x10:
            video_bios(*this, in, out);
            break;
        case 0x16:
            keyboard_bios(*this, in, out);
            break;
        case 0x1A:
            timer_bios(*this, in, out);
            break;
        case 0x21:
            dos_function(*this, in, out, segs);
            break;
        case 0x33:
            // Queries of the position and of presses are the program looking for input.
            // A press query whose counter is not zero has its answer: it must not sleep.
            if (in.x.ax == 0x03) poll(Wait::when_idle);
            if (in.x.ax == 0x05)
                poll(mouse_driver_.presses(in.x.bx) != 0 ? Wait::not_at_all : Wait::when_idle);
            mouse_driver_.call(in, out, segs);
            break;
        default:
            break;
    }
}

}  // namespace pickwell::console
