#include "hosts/terminal/terminal_restorer.h"

#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <stdexcept>

#include "hosts/terminal/device_answer_scanner.h"
#include "hosts/terminal/signal_block.h"
#include "hosts/terminal/write_fully.h"

namespace pickwell::console::terminal::terminal_restorer {
namespace {

// CAN ends an escape sequence a frame cut short may have left open, so that the terminal reads
// what follows as it is meant.
constexpr std::string_view kCancel = "\x18";
constexpr std::string_view kDeviceAttributesQuery = "\x1b[c";
// How long the restore's writes, and then the wait for the terminal's answer, may each take.
constexpr long kWriteLimitMs = 1000;
constexpr long kAnswerLimitMs = 1000;
// How long writing the kept output may take.
constexpr long kKeptLimitMs = 1000;

struct Bytes {
    std::array<char, kMaxRestoreBytes> data{};
    std::size_t length = 0;
    std::string_view view() const { return {data.data(), length}; }
};

struct RestoreState {
    Bytes leave_screen;
    Bytes modes_off;
    std::atomic<bool> armed{false};
    std::atomic<Stage> stage{Stage::armed};
    std::atomic<int> answers_outstanding{0};
    std::atomic<KeptOutput> kept_output{nullptr};
    int fd = -1;
    termios saved{};
    pid_t owner = 0;  // the process that set the terminal up: no other gives it back
    // Whether this process is the owner, without a system call: cleared in a forked child.
    std::atomic<bool> owner_here{false};
    // How many frame writes or deferring sections are in progress on `writer` (one inside the
    // other at most); a signal handler on that thread left `deferred_signal` to be raised again
    // once the last has ended.
    std::atomic<int> deferring{0};
    std::atomic<pthread_t> writer{};
    std::atomic<int> deferred_signal{0};
};

// Constant-initialised, so a signal handler never runs a constructor. Changed only with the
// handled signals held back, so a handler always finds it whole.
constinit RestoreState state;

void keep(Bytes& into, std::string_view bytes) {
    if (bytes.size() > kMaxRestoreBytes) {
        throw std::length_error("the terminal's restore string is longer than " +
                                std::to_string(kMaxRestoreBytes) + " bytes");
    }
    std::copy(bytes.begin(), bytes.end(), into.data.begin());
    into.length = bytes.size();
}

bool send(std::string_view bytes, SignalSafeDeadline deadline) noexcept {
    return write_fully(state.fd, bytes.data(), bytes.size(), deadline);
}

// Reads and drops what the terminal sends until `answers` Device Attributes answers have come,
// the deadline passes or the terminal goes away; returns how many are still to come.
int drop_until_answered(int answers, SignalSafeDeadline deadline) noexcept {
    DeviceAnswerScanner scanner;
    std::array<char, 256> buffer;
    while (answers > 0) {
        const int left = deadline.remaining_ms();
        if (left == 0) break;
        pollfd ready{state.fd, POLLIN, 0};
        if (::poll(&ready, 1, left) < 0 && errno != EINTR) break;
        const ssize_t n = ::read(state.fd, buffer.data(), buffer.size());
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) break;
        for (ssize_t i = 0; i < n; ++i)
            answers -= scanner.take(buffer[static_cast<std::size_t>(i)]) ? 1 : 0;
    }
    return answers;
}

void forked_child() {
    state.owner_here.store(false);
}

bool on_writer_thread() {
    return ::pthread_equal(state.writer.load(), ::pthread_self()) != 0;
}

// Until a frame's write in progress on another thread has returned, or the deadline passed: the
// give-back then follows the write and never lands inside it.
void await_frame_write(SignalSafeDeadline deadline) noexcept {
    while (state.deferring.load() > 0 && !on_writer_thread() && deadline.remaining_ms() > 0)
        ::sched_yield();
}

// One write of a frame while the terminal is set up, marked as in progress, so that the
// give-back waits for it (see defer_during_write and await_frame_write); -1 with errno 0 when
// the terminal was given back first.
ssize_t write_marked(std::string_view bytes) {
    // Begun before armed is read, and armed is cleared before a restore reads it: either the
    // restore sees the write in progress or the write sees the terminal given back.
    const DeferredGiveBack marked;
    ssize_t n = -1;
    int error = 0;
    if (armed()) {
        n = ::write(state.fd, bytes.data(), bytes.size());
        error = n < 0 ? errno : 0;
    }
    errno = error;
    return n;
}

}  // namespace

void arm(int fd, const termios& saved, std::string_view leave_screen, std::string_view modes_off) {
    const SignalBlock block;
    keep(state.leave_screen, leave_screen);
    keep(state.modes_off, modes_off);
    state.fd = fd;
    state.saved = saved;
    state.owner = ::getpid();
    state.owner_here.store(true);
    static const bool watching_forks = ::pthread_atfork(nullptr, nullptr, &forked_child) == 0;
    (void)watching_forks;
    state.stage.store(Stage::armed);
    state.armed.store(true);
}

void reached(Stage stage) {
    state.stage.store(stage);
}

void update(std::string_view leave_screen, std::string_view modes_off) {
    const SignalBlock block;
    keep(state.leave_screen, leave_screen);
    keep(state.modes_off, modes_off);
}

void set_answers_outstanding(int count) {
    state.answers_outstanding.store(count);
}

void set_kept_output(KeptOutput source) {
    state.kept_output.store(source);
}

bool armed() {
    return state.armed.load() && state.owner_here.load();
}

DeferredGiveBack::DeferredGiveBack() {
    state.writer.store(::pthread_self());
    state.deferring.fetch_add(1);
}

DeferredGiveBack::~DeferredGiveBack() {
    if (state.deferring.fetch_sub(1) != 1) return;
    const int saved_errno = errno;
    if (const int sig = state.deferred_signal.exchange(0); sig != 0) ::raise(sig);
    errno = saved_errno;
}

bool defer_during_write(int sig) noexcept {
    if (state.deferring.load() == 0 || !on_writer_thread()) return false;
    int none = 0;
    state.deferred_signal.compare_exchange_strong(none, sig);
    return true;
}

void restore(Drain drain, std::span<const std::string> main_screen) noexcept {
    const SignalBlock block;
    if (state.owner != ::getpid() || !state.armed.exchange(false)) return;
    const int saved_errno = errno;
    const SignalSafeDeadline writes = SignalSafeDeadline::after_ms(kWriteLimitMs);
    await_frame_write(writes);
    // Each step writes only while the ones before could.
    bool written = state.stage.load() == Stage::screen_modes;
    // 1. Leave the alternate screen.
    written = written && send(kCancel, writes) && send(state.leave_screen.view(), writes);
    // 2. Write what belongs on the main screen.
    for (const std::string& block_of_bytes : main_screen)
        written = written && send(block_of_bytes, writes);
    // 3. Switch off the modes and put back what was changed.
    written = written && send(state.modes_off.view(), writes);
    const KeptOutput kept_output = state.kept_output.load();
    if (drain == Drain::await_answer && written && kept_output != nullptr) {
        const int unanswered =
            write_paced(state.fd, kept_output(), SignalSafeDeadline::after_ms(kKeptLimitMs));
        state.answers_outstanding.fetch_add(unanswered);
    }
    // 4. Make sure the terminal has acted on all of it, and drop what it sent before.
    if (drain == Drain::await_answer && written && send(kDeviceAttributesQuery, writes)) {
        // The answers read here are not the host's to wait for any more.
        state.answers_outstanding.store(drop_until_answered(
            state.answers_outstanding.load() + 1, SignalSafeDeadline::after_ms(kAnswerLimitMs)));
    }
    // 5. termios, with unread input discarded first: what is typed once the settings are back is
    // the shell's (or a command's). TCSANOW, since TCSAFLUSH would wait for output a stalled
    // terminal never takes.
    ::tcflush(state.fd, TCIFLUSH);
    ::tcsetattr(state.fd, TCSANOW, &state.saved);
    errno = saved_errno;
}

bool write_while_armed(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write_marked(bytes);
        if (n < 0 && errno == 0) return false;  // given back
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
        } else if (n < 0 && errno == EAGAIN) {
            // A signal ends the wait (poll is never restarted), and the loop looks again
            // whether the terminal is still set up.
            pollfd ready{state.fd, POLLOUT, 0};
            ::poll(&ready, 1, -1);
        } else if (n == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

}  // namespace pickwell::console::terminal::terminal_restorer
