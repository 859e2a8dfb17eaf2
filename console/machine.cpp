#include "console/machine.h"

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "console/bios_services.h"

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

PcSettings& settings() {
    static PcSettings current_settings;
    return current_settings;
}

// CPU time of the calling thread. Where the platform has no such clock, the time that passed
// stands in: the program is then taken to use all of it.
std::chrono::nanoseconds thread_cpu_time() {
    timespec now{};
    if (::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) == 0)
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    return Deadline::Clock::now().time_since_epoch();
}

Deadline::Clock::time_point steady_now() {
    return Deadline::Clock::now();
}

void end_current_program() {
    static bool ended = false;
    if (current() && !std::exchange(ended, true)) current()->end_of_program();
}

// Registered with the first machine, which is created after its host (so after the terminal
// host's own exit handler): runs before the host gives the terminal back.
void hook_program_end() {
    static const bool hooked = [] {
        std::atexit(&end_current_program);
        return true;
    }();
    (void)hooked;
}

bool needs_room(const InputEvent& event) {
    const auto* key = std::get_if<KeyEvent>(&event);
    return key != nullptr && !key->released && key->code != 0;
}

}  // namespace

const PcSettings& pc_settings() {
    return settings();
}

void set_pc_settings(const PcSettings& new_settings) {
    settings() = new_settings;
    // Output written from now on belongs on the screen.
    if (current()) current()->take_program_output();
}

Machine::Machine(std::unique_ptr<Host> host)
    : host_(std::move(host)),
      text_(video_, *host_),
      mouse_driver_(host_->has_mouse()),
      cpu_clock_(&thread_cpu_time),
      wall_clock_(&steady_now),
      cpu_at_last_query_(cpu_clock_()) {
    vectors_[kKeyboardVector] = &bios_keyboard_handler;
    hook_program_end();
    // A DOS-era program's output belongs on the screen from its first byte.
    take_program_output();
}

void Machine::set_cpu_clock(CpuClock clock) {
    cpu_clock_ = clock;
    cpu_at_last_query_ = cpu_clock_();
}

Machine& machine() {
    if (!current()) current() = std::make_unique<Machine>(make_default_host());
    // Every call of the program into the PC comes through here.
    current()->refresh_low_memory();
    return *current();
}

const VideoMemory& screen() {
    return machine().video();
}

void program_returned() {
    end_current_program();
}

Machine& install(std::unique_ptr<Host> host) {
    // The old host gives back what it holds (a terminal's modes) before the new one starts.
    current().reset();
    current() = std::make_unique<Machine>(std::move(host));
    return *current();
}

std::optional<CellPosition> Machine::pointer() const {
    if (!mouse_driver_.pointer_shown()) return std::nullopt;
    return CellPosition{mouse_driver_.pointer_col(), mouse_driver_.pointer_row()};
}

Machine::ScreenStamp Machine::stamp() const {
    return ScreenStamp{video_.generation(), pointer()};
}

Machine::ScreenStamp Machine::present_if_changed() {
    video_.notice_direct_writes();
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
    // The CPU time since the previous query includes that query's own work for the host, which
    // is small unless it presented a frame, and then the screen had changed anyway.
    const std::chrono::nanoseconds cpu = cpu_clock_();
    const bool worked = clock_read_ || cpu - cpu_at_last_query_ > kComputingCpu;
    cpu_at_last_query_ = cpu;
    clock_read_ = false;
    take_program_output();
    poll_host(wait, worked);
}

void Machine::poll_host(Wait wait, bool worked) {
    const ScreenStamp shown = present_if_changed();
    if (deliver_held()) {
        quiet_since_.reset();
        bare_queries_ = 0;
        return;
    }
    // A bare query follows an empty one with nothing drawn in between (the screen is as it was
    // then: no held event was applied, and hosts do not draw), no clock read and no computing.
    bare_queries_ = quiet_since_ == shown && !worked ? bare_queries_ + 1 : 0;
    // The host may wait only when nothing is pending: held events were applied above, and a key
    // in the buffer or pushed back is there to be read.
    const bool idle = bare_queries_ >= kBareQueriesBeforeSleep && !key_waiting();
    Deadline deadline = Deadline::right_away();
    if (wait == Wait::until_event) deadline = Deadline::without_bound();
    if (wait == Wait::when_idle && idle) deadline = idle_deadline();
    const auto event = host_->next_event(deadline);
    if (!event) {
        quiet_since_ = shown;
        return;
    }
    deliver(*event);
}

Deadline Machine::idle_deadline() const {
    if (pc_settings().idle_sleep == IdleSleep::until_input) return Deadline::without_bound();
    const auto since_epoch = wall_clock_().time_since_epoch();
    const auto ticks = since_epoch / kTimerTick + 1;
    return Deadline::at(Deadline::Clock::time_point(
        std::chrono::duration_cast<Deadline::Clock::duration>(ticks * kTimerTick)));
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
    host_->program_ended(Frame{video_, pointer()});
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

bool Machine::key_available() {
    if (!key_waiting()) poll(Wait::when_idle);
    return key_waiting();
}

int Machine::read_key_byte() {
    while (!key_waiting())
        poll(Wait::until_event);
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

std::uint16_t Machine::read_key_word() {
    while (keyboard_.empty())
        poll(Wait::until_event);
    return keyboard_.pop().value();
}

PcClock::time_point Machine::read_clock() {
    note_clock_read();
    return clock_->now();
}

PcClock::time_point Machine::midnight_before(PcClock::time_point now) {
    // The local time is looked up once a day, not at every call.
    if (midnight_ && now >= *midnight_ && now - *midnight_ < std::chrono::hours(24))
        return *midnight_;
    const PcClock::time_point midnight = local_midnight(now);
    if (midnight_ && *midnight_ != midnight) midnight_passed_ = true;
    midnight_ = midnight;
    return midnight;
}

std::uint32_t Machine::tick_count() {
    const PcClock::time_point now = clock_->now();
    return ticks_between(midnight_before(now), now);
}

void Machine::refresh_low_memory() {
    if (!low_memory_.exposed()) return;
    low_memory_.set_byte(bda::kShiftFlags, keyboard_.shift_flags());
    low_memory_.set_byte(bda::kHeldKeys, keyboard_.held_keys());
    low_memory_.set_byte(bda::kCursorPosition, static_cast<std::uint8_t>(video_.cursor_col()));
    low_memory_.set_byte(bda::kCursorPosition + 1, static_cast<std::uint8_t>(video_.cursor_row()));
    low_memory_.set_byte(bda::kCursorShape, video_.cursor_shape().end);
    low_memory_.set_byte(bda::kCursorShape + 1, video_.cursor_shape().start);
    low_memory_.set_dword(bda::kTickCount, tick_count());
    low_memory_.set_byte(bda::kMidnight, midnight_passed_ ? 1 : 0);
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
