#include "console/machine.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include <pickwell/pc_settings.h>

#include "console/bios_services.h"
#include "console/standard_streams.h"
#include "console/terminal_screen.h"
#include "console/text_mode.h"
#include "console/video_pages.h"

namespace pickwell::console {
namespace {

constexpr int kKeyboardVector = 9;
constexpr int kTimerVector = 0x08;
constexpr int kTimerHookVector = 0x1C;

// The keyboard BIOS's own vector-9 handler: takes the latched event into the shift flags and
// the type-ahead buffer.
void bios_keyboard_handler() {
    Machine& m = machine();
    m.keyboard().handle(m.latched_key(), m.takes_typed_text());
}

// The BIOS's handler of the timer's vector 08h: raises 1Ch, the vector left for programs.
void bios_timer_handler() {
    if (interrupt_handler hook = machine().vector(kTimerHookVector)) hook();
}

// What 1Ch holds until a program hooks it: nothing to do.
void bios_timer_hook() {}

// Raises the timer's vector once, for the timer interrupt.
void raise_timer_vector() {
    if (interrupt_handler handler = machine().vector(kTimerVector)) handler();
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
      video_(video_pages()),
      text_(video_, *host_),
      mouse_driver_(host_->has_mouse()),
      presenter_(*host_, video_, mouse_driver_),
      held_(keyboard_),
      key_bytes_(keyboard_),
      timer_(&raise_timer_vector) {
    vectors_.set(kKeyboardVector, &bios_keyboard_handler);
    vectors_.set(kTimerVector, &bios_timer_handler);
    vectors_.set(kTimerHookVector, &bios_timer_hook);
    // Before the host may take the descriptors over, while they are still what the program got.
    connect_standard_streams(this);
    if (const int mode = host_->start_mode(); mode != text_mode_of(*this)) {
        set_text_mode(*this, mode);
        text_.reset();
    }
    screen_chosen_ = false;
    // A DOS-era program's output belongs on the screen from its first byte.
    take_program_output();
}

Machine::~Machine() {
    timer_.disarm();  // no tick may reach a machine on its way out
    release_standard_streams(*this);
}

bool Machine::start_query() {
    idle_.begin_query();
    take_program_output();
    video_.notice_direct_writes();
    follow_display(*this);
    const std::optional<InputEvent> ready = held_.take_ready();
    if (!ready) return false;
    idle_.note_held_event_applied();
    apply(*ready);
    presenter_.present_if_changed(false, idle_.now());
    idle_.end_query(false);
    return true;
}

void Machine::poll(Wait wait) {
    if (polling_) return;
    const ScopedFlag polling(polling_);
    const TimerInterrupt::Call call;
    if (start_query()) return;
    const ScreenStamp shown = presenter_.stamp();
    // The host may wait only when nothing is pending: held events were applied above, and a key
    // in the buffer or pushed back is there to be read.
    const bool idle = idle_.idle_at(shown) && !key_waiting();
    Deadline deadline = Deadline::right_away();
    if (wait == Wait::until_event) deadline = Deadline::without_bound();
    if (wait == Wait::when_idle && idle) deadline = idle_.idle_deadline();
    // A frame held back is shown before the host waits, so the screen it shows is the last.
    presenter_.present_if_changed(deadline.waits(), idle_.now());
    const auto event = host_->next_event(with_timer(deadline));
    idle_.end_query(deadline.waits() && !event);
    follow_display(*this);
    if (!event) {
        idle_.note_empty_query(shown);
        return;
    }
    deliver(*event);
}

Deadline Machine::with_timer(Deadline deadline) const {
    if (!timer_.armed() || !deadline.waits()) return deadline;
    return Deadline::at(std::min(deadline.when(), timer_.next_tick(idle_.now())));
}

void Machine::set_vector(int intno, interrupt_handler handler) {
    vectors_.set(intno, handler);
    if (intno == kTimerVector || intno == kTimerHookVector) update_timer();
}

void Machine::update_timer() {
    const bool hooked = vectors_.get(kTimerVector) != &bios_timer_handler ||
                        vectors_.get(kTimerHookVector) != &bios_timer_hook;
    if (hooked)
        timer_.arm();
    else
        timer_.disarm();
}

bool Machine::wait_for_input(std::optional<PcClock::time_point> until) {
    if (polling_) return false;
    const ScopedFlag polling(polling_);
    const ScopedFlag loop_query(loop_query_);
    const TimerInterrupt::Call call;
    if (start_query()) return true;
    const bool waits = keyboard_.empty() && !key_waiting() && (!until || *until > clock_.now());
    // A frame held back is shown before the host waits, so the screen it shows is the last.
    presenter_.present_if_changed(waits, idle_.now());
    std::optional<InputEvent> event;
    if (!waits)
        event = host_->next_event(Deadline::right_away());
    else if (!until)
        event = host_->next_event(Deadline::without_bound());
    else
        event = clock_.wait_for_input(*host_, *until);
    idle_.end_query(waits && !event);
    follow_display(*this);
    if (event) deliver(*event);
    return event.has_value();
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
    const TimerInterrupt::Call call;
    take_program_output();
    // What is written from now on (by exit handlers) goes to the descriptors.
    release_standard_streams(*this);
    host_->program_ended(presenter_.frame());
}

void Machine::deliver(const InputEvent& event) {
    const TimerInterrupt::Call call;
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
    while (!keyboard_.peek())
        poll(Wait::until_event);
    return keyboard_.pop().value();
}

void Machine::sleep_until(PcClock::time_point when) {
    const TimerInterrupt::Call call;
    if (polling_) {
        clock_.sleep_until(when);
        return;
    }
    // A wait of the program's: meanwhile the host takes input as at any query (Ctrl-C, the
    // terminal's size) and the keys are kept for the program. While the timer's vector is
    // hooked, the wait ends at each tick to raise it.
    take_program_output();
    presenter_.present_if_changed();
    for (PcClock::time_point now = clock_.now(); now < when; now = clock_.now()) {
        if (const std::optional<InputEvent> ready = held_.take_ready()) {
            apply(*ready);
            continue;
        }
        PcClock::time_point until = when;
        if (timer_.armed()) {
            const auto steady = idle_.now();
            until = std::min(when, now + std::chrono::duration_cast<PcClock::time_point::duration>(
                                             timer_.next_tick(steady) - steady));
        }
        if (const auto event = clock_.wait_for_input(*host_, until)) deliver(*event);
        TimerInterrupt::run_held();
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
    const TimerInterrupt::Call call;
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
