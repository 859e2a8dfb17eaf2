#include "hosts/terminal/terminal_host.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <utility>

#include <pickwell/ctrl_c.h>
#include <pickwell/input_wake.h>
#include <pickwell/keyboard_layout.h>
#include <pickwell/scan_codes.h>
#include <pickwell/terminal_lending.h>

#include "hosts/terminal/background_erase.h"
#include "hosts/terminal/controlling_tty.h"
#include "hosts/terminal/last_screen.h"
#include "hosts/terminal/locale_charset.h"
#include "hosts/terminal/output_capture.h"
#include "hosts/terminal/terminal_restorer.h"
#include "hosts/terminal/write_fully.h"

namespace pickwell::console::terminal {
namespace {

constexpr int kKittyFlags = 1 + 2 + 8 + 16;  // see input_decoder.h
constexpr int kInterruptStatus = 130;
constexpr int kHangUpStatus = 129;

TerminalHost* running_host = nullptr;

bool lend_running_host() {
    return running_host != nullptr && running_host->lend();
}
void take_back_for_running_host() {
    if (running_host != nullptr) running_host->take_back();
}
std::terminate_handler previous_terminate = nullptr;

void stop_running_host() {
    if (running_host != nullptr) running_host->stop();
}

[[noreturn]] void terminate_after_stop() {
    stop_running_host();
    if (previous_terminate != nullptr) previous_terminate();
    std::abort();
}

void hook_process_exit() {
    static const bool hooked = [] {
        std::atexit(&stop_running_host);
        previous_terminate = std::set_terminate(&terminate_after_stop);
        return true;
    }();
    (void)hooked;
}

int milliseconds_until(Clock::time_point deadline, Clock::time_point now) {
    if (deadline <= now) return 0;
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count();
    return static_cast<int>(std::min<long long>(ms, 60'000));
}

// For a program that ends before it ever asked for input: the terminal was never set up, and the
// screen goes straight onto it.
void write_to_controlling_terminal(const std::string& bytes) {
    constexpr long kWriteLimitMs = 1000;
    const int fd = ::open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return;
    write_fully(fd, bytes.data(), bytes.size(), SignalSafeDeadline::after_ms(kWriteLimitMs));
    ::close(fd);
}

}  // namespace

TerminalHost::TerminalHost(const Options& options, WithoutTerminal without_terminal)
    : options_(options), without_terminal_(without_terminal), main_screen_(1) {
    // Room for the last screen now: the program may end because memory ran out.
    main_screen_.front().reserve(kLastScreenBytes);
    // The machine is built after its host and hooks the end of the program then: its handler,
    // which hands over the last screen, runs before this one.
    hook_process_exit();
}

TerminalHost::~TerminalHost() {
    stop();
    if (running_host == this) {
        running_host = nullptr;
        set_terminal_lender({nullptr, nullptr});
    }
}

void TerminalHost::start() {
    if (session_ || stopped_) return;
    std::string why;
    session_ = TerminalSession::open(why);
    if (!session_) {
        const TerminalUnavailable unavailable(why);
        if (without_terminal_ == WithoutTerminal::throw_unavailable) throw unavailable;
        std::fprintf(stderr, "%s\n", unavailable.what());
        std::exit(1);
    }
    utf8_ = locale_is_utf8();
    writer_.emplace(
        FrameWriter::Options{utf8_, session_->cursor_codes(), erases_in_background_colour()});
    const bool linux_console = session_->linux_console();
    if (linux_console) {
        const int fd = session_->tty().fd();
        alt_watcher_.emplace([fd] { return linux_console_shift_state(fd); });
    }
    decoder_.set_options({.utf8 = utf8_,
                          .alt_alone_reported = linux_console,
                          .f10 = options_.f10,
                          .esc_timeout = options_.esc_timeout});
    running_host = this;
    set_terminal_lender({&lend_running_host, &take_back_for_running_host});
    // The Linux console takes the queries' intermediate bytes for text, and speaks neither
    // protocol anyway.
    if (linux_console) probe_ = KeyboardProbe::settled();
    terminal_restorer::set_answers_outstanding(probe_.awaiting_answer() ? 1 : 0);
    session_->start(linux_console ? "" : KeyboardProbe::queries());
    size_ = session_->tty().size();
    watch_input_descriptor(session_->tty().fd());
    watch_input_descriptor(session_->signals().wake_fd());
    redraw();
    // After the first frame, which waits for nothing; the program writes nothing meanwhile.
    output_capture::start(&session_->tty().saved());
}

void TerminalHost::set_main_screen(std::vector<std::string> blocks) {
    main_screen_ = std::move(blocks);
}

void TerminalHost::stop() {
    if (stopped_) return;
    stopped_ = true;
    if (session_) {
        unwatch_input_descriptor(session_->tty().fd());
        unwatch_input_descriptor(session_->signals().wake_fd());
        session_->finish(main_screen_);
    }
    output_capture::finish();
}

std::string TerminalHost::program_output() {
    if (stopped_) return {};
    output_capture::start();
    return output_capture::take();
}

void TerminalHost::program_ended(const Frame& last_screen) {
    if (stopped_) return;
    std::string& rows = main_screen_.front();
    last_screen_text(last_screen, GlyphTable(session_ ? utf8_ : locale_is_utf8()), rows);
    if (!session_) write_to_controlling_terminal(rows);
    stop();
}

bool TerminalHost::shares_terminal(int fd) const {
    if (fd < 0 || fd >= static_cast<int>(shares_terminal_.size())) return false;
    std::optional<bool>& shares = shares_terminal_[static_cast<std::size_t>(fd)];
    if (!shares) shares = is_controlling_terminal(fd);
    return *shares;
}

void TerminalHost::present(const Frame& frame) {
    start();
    if (!latest_) latest_.emplace();
    copy_frame(Frame{frame.video, pointer_.frame(frame.pointer)}, *latest_);
    show(*latest_);
}

void TerminalHost::draw_due_pointer() {
    const std::optional<CellPosition> due = pointer_.take_due();
    if (!due || !latest_) return;
    draw_pointer(*due, *latest_);
    show(*latest_);
}

void TerminalHost::beep() {
    start();
    session_->write("\a");
}

ScreenSize TerminalHost::screen_size() const {
    return latest_ ? latest_->size : kDefaultScreenSize;
}

bool TerminalHost::input_held() const {
    return size_ && !shows_screen(*size_, screen_size());
}

std::optional<InputEvent> TerminalHost::take_event() {
    if (input_held()) return std::nullopt;
    std::optional<InputEvent> event = events_.pop();
    if (event && std::holds_alternative<MouseEvent>(*event)) pointer_.reported();
    return event;
}

void TerminalHost::hold(const InputEvent& event) {
    if (!events_.push(event)) overflowed_ = true;
}

std::optional<InputEvent> TerminalHost::next_event(console::Deadline deadline) {
    start();
    draw_due_pointer();
    for (;;) {
        if (auto event = take_event()) return event;
        const auto now = Clock::now();
        const bool passed = !deadline.waits() || deadline.when() <= now;
        // A query that must not wait looks at the terminal again only once the last look is
        // kLookInterval old: a program that asks in a loop costs no system call per query.
        if (passed && now - last_look_ < kLookInterval) return take_event();
        const bool woken = pump(passed ? 0 : wait_timeout_ms(deadline));
        note_due();
        // The PC's screen may follow a new size at once.
        if (passed || woken || std::exchange(resized_, false)) return take_event();
    }
}

// When the host must look again with no input: a sequence that a pause completes, the Linux
// console's shift state. For another loop that polls the ready descriptor.
void TerminalHost::note_due() const {
    const int ms = wait_timeout_ms(console::Deadline::without_bound());
    set_host_due(ms < 0 ? std::nullopt
                        : std::optional(Clock::now() + std::chrono::milliseconds(ms)));
}

std::optional<ScreenSize> TerminalHost::display_size() const {
    std::optional<TerminalSize> size = size_;
    std::string why;
    if (!session_)
        if (const auto tty = ControllingTty::open(why)) size = tty->size();
    if (!size) return std::nullopt;
    return ScreenSize{size->cols, size->rows};
}

int TerminalHost::wait_timeout_ms(console::Deadline deadline) const {
    const auto now = Clock::now();
    int timeout = -1;
    const auto no_later_than = [&timeout](int ms) {
        timeout = timeout < 0 ? ms : std::min(timeout, ms);
    };
    if (deadline.bounded()) no_later_than(milliseconds_until(deadline.when(), now));
    if (const auto decoding = decoder_.deadline())
        no_later_than(milliseconds_until(*decoding, now));
    if (alt_watcher_) no_later_than(static_cast<int>(LinuxAltWatcher::kInterval.count()));
    return timeout;
}

// Waits up to `timeout_ms` (-1: until something happens) for the terminal, a signal or a wake
// from another thread, then takes in all that arrived; returns whether it was woken.
bool TerminalHost::pump(int timeout_ms) {
    std::array<pollfd, 3> fds{{{session_->tty().fd(), POLLIN, 0},
                               {session_->signals().wake_fd(), POLLIN, 0},
                               {input_wake_descriptor(), POLLIN, 0}}};
    const int ready = ::poll(fds.data(), fds.size(), timeout_ms);
    const auto now = Clock::now();
    last_look_ = now;
    if (ready > 0 && (fds[1].revents & POLLIN) != 0) handle_signals();
    if (alt_watcher_) {
        std::vector<KeyEvent> alt_events;
        alt_watcher_->sample(alt_events);
        for (const KeyEvent& event : alt_events)
            hold(event);
    }
    {
        // An answer read is counted before the terminal can be given back.
        const terminal_restorer::DeferredGiveBack taking_in;
        // A full read may have left more behind: the next query looks again at once.
        if (ready > 0 && fds[0].revents != 0 && !read_terminal(now)) last_look_ = {};
        decoder_.expire(now, decoded_);
        for (const DecodedInput& input : decoded_)
            handle(input);
        decoded_.clear();
    }
    if (overflowed_) {
        overflowed_ = false;
        beep();
    }
    return ready > 0 && (fds[2].revents & POLLIN) != 0;
}

bool TerminalHost::read_terminal(Clock::time_point now) {
    std::array<std::uint8_t, 4096> buffer;
    const std::optional<std::size_t> n = session_->tty().read_some(buffer);
    if (!n) end(kHangUpStatus);
    decoder_.feed(std::span(buffer).first(*n), now, decoded_);
    return *n < buffer.size();
}

void TerminalHost::handle(const DecodedInput& input) {
    if (const auto* key = std::get_if<KeyEvent>(&input)) {
        hold(*key);
    } else if (const auto* mouse = std::get_if<MouseEvent>(&input)) {
        hold(view_.to_screen(*mouse));
    } else if (const auto* reply = std::get_if<TerminalReply>(&input)) {
        if (probe_.meta_sends_escape_off(*reply)) session_->enable(modes::meta_sends_escape());
        if (const auto style = probe_.cursor_style(*reply)) {
            session_->cursor_style_found(*style);
            writer_->set_own_shape(session_->own_shape_code());
        }
        if (const auto protocol = probe_.take(*reply)) switch_on(*protocol);
        if (!probe_.awaiting_answer()) terminal_restorer::set_answers_outstanding(0);
    } else if (std::get<ControlRequest>(input) == ControlRequest::interrupt) {
        if (ctrl_c_ends_program()) end(kInterruptStatus);
        // The program asked for it as the key: Ctrl+C's make and break.
        hold(KeyEvent{scan::kC, false, false, static_cast<std::uint16_t>(scan::kC << 8 | 3)});
        hold(KeyEvent{scan::kC, true, false, 0});
    } else if (line_input_) {
        // A line being read takes Ctrl-Z as its end of file.
        hold(KeyEvent{scan::kZ, false, false, bios_code(scan::kZ, Modifiers{false, true, false})});
        hold(KeyEvent{scan::kZ, true, false, 0});
    } else {
        // The stop handler gives the terminal back; SIGCONT brings the process back here and
        // wakes the next pump, which sets everything up again.
        std::raise(SIGTSTP);
    }
}

void TerminalHost::handle_signals() {
    const SignalHandlers::Arrived arrived = session_->signals().take();
    if (arrived.continued && !session_->active()) set_up_again();
    if (arrived.continued || arrived.resized) {
        if (size_ != session_->tty().size()) resized_ = true;
        size_ = session_->tty().size();
        session_->size_changed(size_);
        redraw();
    }
}

void TerminalHost::switch_on(KeyboardProtocol protocol) {
    session_->enable(protocol == KeyboardProtocol::kitty ? modes::kitty_keyboard(kKittyFlags)
                                                         : modes::win32_input());
    InputDecoder::Options options = decoder_.options();
    options.alt_alone_reported = true;
    decoder_.set_options(options);
}

// Draws everything again: the screen when the terminal shows it, the notice otherwise.
void TerminalHost::redraw() {
    writer_->forget(size_);
    notice_shown_ = false;
    if (latest_ || input_held()) show(latest_ ? *latest_ : ScreenImage{});
}

void TerminalHost::show(const ScreenImage& image) {
    if (!session_->active()) return;
    if (input_held()) {
        if (notice_shown_) return;
        writer_->forget(size_);
        notice_shown_ = session_->write(size_notice(*size_, screen_size()));
        return;
    }
    notice_shown_ = false;
    const TerminalSize terminal = size_.value_or(TerminalSize{image.width(), image.height()});
    const std::string& bytes = writer_->update(view_.show(image, terminal, in_view_));
    // A frame cut short by a stop leaves the terminal in a state nobody knows.
    if (!bytes.empty() && !session_->write(bytes)) writer_->forget(size_);
    if (writer_->shape_sent()) session_->cursor_shape_set();
}

void TerminalHost::set_up_again() {
    session_->resume();
    // The way out put the terminal's own cursor shape back.
    writer_->own_shape_shown();
}

bool TerminalHost::lend() {
    if (!session_ || stopped_ || !session_->active()) return false;
    session_->finish();
    output_capture::lend();
    return true;
}

void TerminalHost::take_back() {
    output_capture::take_back();
    set_up_again();
    size_ = session_->tty().size();
    session_->size_changed(size_);
    redraw();
}

void TerminalHost::end(int status) {
    stop();
    std::exit(status);
}

std::unique_ptr<Host> make_terminal_host(const Options& options) {
    // Whether there is a terminal at all; the host takes it over later.
    std::string why;
    if (!ControllingTty::open(why)) throw TerminalUnavailable(why);
    return std::make_unique<TerminalHost>(options);
}

}  // namespace pickwell::console::terminal
