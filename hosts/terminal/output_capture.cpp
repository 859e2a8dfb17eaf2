#include "hosts/terminal/output_capture.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>

#include <pickwell/video_memory.h>

#include "hosts/terminal/controlling_tty.h"
#include "hosts/terminal/kept_text.h"
#include "hosts/terminal/locale_charset.h"
#include "hosts/terminal/paced_writing.h"
#include "hosts/terminal/terminal_restorer.h"
#include "hosts/terminal/write_fully.h"

namespace pickwell::console::terminal::output_capture {
namespace {

constexpr std::array kStreams{STDOUT_FILENO, STDERR_FILENO};
// How long writing out what was kept may take: a terminal that stopped reading must not hold the
// way out for ever.
constexpr long kWriteLimitMs = 1000;

// Everything lives in static storage, so that a signal handler finds it without constructing
// anything. The ring keeps the last kKeptBytes; `lock` guards it and the reads of the master,
// so that no byte read is lost between a reader and a finish.
struct CaptureState {
    std::size_t head = 0;  // index of the oldest byte of the ring kept
    std::size_t size = 0;
    unsigned long long cut = 0;  // bytes dropped to make room, since the start
    std::atomic<bool> lock{false};
    std::atomic<bool> finished{false};
    std::atomic<bool> running{false};
    std::atomic<bool> lent{false};  // the streams are the terminal's while a command runs
    pid_t owner = 0;                // the process that started capturing; no other ends it
    bool utf8 = true;
    bool unavailable = false;  // setting up failed: not tried again until finish()
    int master = -1;
    int slave = -1;
    int terminal = -1;  // the controlling terminal, non-blocking, for what was kept
    std::array<int, kStreams.size()> saved{-1, -1};  // the terminal, for each stream captured
    std::array<int, 2> wake{-1, -1};                 // a byte here ends the reader
    pthread_t reader{};
    bool reader_started = false;
};

constinit CaptureState capture_state;

// The ring and its text, apart from the state: all zero, they take no room in the program's file,
// where the descriptors' -1 beside them would make the whole state initialised data.
struct KeptBytes {
    std::array<char, kKeptBytes> ring{};
    std::array<char, kKeptBytes * KeptText::kMaxGrowth> text{};  // the ring as kept_text.h has it
};
constinit KeptBytes kept_bytes;

CaptureState& state() {
    return capture_state;
}

// Takes the lock; false when it cannot be had within about `give_up_ms` (from a signal handler
// that interrupted its holder).
bool acquire(int give_up_ms) {
    CaptureState& s = state();
    for (int waited_us = 0; s.lock.exchange(true, std::memory_order_acquire); waited_us += 100) {
        if (give_up_ms >= 0 && waited_us >= give_up_ms * 1000) return false;
        const timespec pause{0, 100'000};
        ::nanosleep(&pause, nullptr);
    }
    return true;
}

void release() {
    state().lock.store(false, std::memory_order_release);
}

void keep(const char* data, std::size_t n) {
    CaptureState& s = state();
    if (n >= kKeptBytes) {
        s.cut += s.size + (n - kKeptBytes);
        data += n - kKeptBytes;
        n = kKeptBytes;
        s.head = 0;
        s.size = 0;
    }
    const std::size_t overflow = s.size + n > kKeptBytes ? s.size + n - kKeptBytes : 0;
    s.head = (s.head + overflow) % kKeptBytes;
    s.size -= overflow;
    s.cut += overflow;
    for (std::size_t i = 0; i < n; ++i)
        kept_bytes.ring[(s.head + s.size + i) % kKeptBytes] = data[i];
    s.size += n;
}

// Reads all that is in the master now. Called with the lock held.
void drain_master() {
    std::array<char, 4096> buffer;
    for (;;) {
        const ssize_t n = ::read(state().master, buffer.data(), buffer.size());
        if (n > 0) {
            keep(buffer.data(), static_cast<std::size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            return;
        }
    }
}

void* read_continuously(void*) {
    CaptureState& s = state();
    for (;;) {
        std::array<pollfd, 2> fds{{{s.master, POLLIN, 0}, {s.wake[0], POLLIN, 0}}};
        if (::poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) return nullptr;
        acquire(-1);
        if (s.finished.load()) {
            release();
            return nullptr;
        }
        drain_master();
        release();
    }
}

// A pseudo-terminal that passes bytes as they are written and has the emulated screen's size.
bool open_pty(int tty_fd, const termios* given) {
    CaptureState& s = state();
    s.master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (s.master < 0) return false;
    if (::grantpt(s.master) == 0 && ::unlockpt(s.master) == 0) {
        const char* name = ::ptsname(s.master);
        if (name != nullptr) s.slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    }
    if (s.slave < 0) return false;
    termios settings{};
    if (given != nullptr) settings = *given;
    if (given != nullptr || ::tcgetattr(tty_fd, &settings) == 0) {
        settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);
        ::tcsetattr(s.slave, TCSANOW, &settings);
    }
    const winsize size{kDefaultScreenSize.rows, kDefaultScreenSize.cols, 0, 0};
    ::ioctl(s.slave, TIOCSWINSZ, &size);
    ::fcntl(s.master, F_SETFL, O_NONBLOCK);
    return true;
}

// The reader runs with every signal held back, so that handlers run on the program's threads,
// never on the one that holds the lock while it reads.
bool start_reader() {
    CaptureState& s = state();
    if (::pipe2(s.wake.data(), O_CLOEXEC | O_NONBLOCK) != 0) return false;
    sigset_t all, previous;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &previous);
    s.reader_started = ::pthread_create(&s.reader, nullptr, &read_continuously, nullptr) == 0;
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return s.reader_started;
}

// Closes what a set-up that failed had opened.
void close_descriptors() {
    CaptureState& s = state();
    for (int* fd : {&s.master, &s.slave, &s.terminal, &s.wake[0], &s.wake[1]}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
}

// What is kept, as kept_text.h has it in `text` (with `crlf`, for a raw terminal), no longer
// kept. Called with the lock held.
PacedText take_as_text(bool crlf) noexcept {
    CaptureState& s = state();
    KeptText text(kept_bytes.text.data(), s.utf8, crlf);
    const std::size_t first = std::min(s.size, kKeptBytes - s.head);
    text.feed(kept_bytes.ring.data() + s.head, first);
    text.feed(kept_bytes.ring.data(), s.size - first);
    const PacedText kept{kept_bytes.text.data(), text.finish(), s.cut};
    s.size = 0;
    s.cut = 0;
    return kept;
}

void write_kept(int fd) {
    const SignalSafeDeadline deadline = SignalSafeDeadline::after_ms(kWriteLimitMs);
    const PacedText kept = take_as_text(false);
    if (kept.cut_before != 0) write_cut_line(fd, kept.cut_before, deadline);
    write_fully(fd, kept.text, kept.size, deadline);
}

// For the restore, which writes it paced.
PacedText hand_over_kept() noexcept {
    CaptureState& s = state();
    constexpr int kGiveUpMs = 100;
    if (!s.running.load() || s.owner != ::getpid() || s.lent.load() || !acquire(kGiveUpMs)) {
        return {};
    }
    drain_master();
    const PacedText kept = take_as_text(true);
    release();
    return kept;
}

// Points the captured streams at the terminal again.
void give_streams_back() {
    CaptureState& s = state();
    for (std::size_t i = 0; i < kStreams.size(); ++i) {
        if (s.saved[i] >= 0) ::dup2(s.saved[i], kStreams[i]);
    }
}

// A forked child keeps the capture's streams as they are, so that its writes go where the
// program's go while the program runs, and fail, never block, once it ended: the child holds no
// master side. What the child does then never ends capturing.
void forget_in_child() {
    CaptureState& s = state();
    close_descriptors();
    for (int& saved : s.saved) {
        if (saved >= 0) ::close(saved);
        saved = -1;
    }
    s.running.store(false);
    s.reader_started = false;
    s.lock.store(false);
}

// Ends capturing; `give_up_ms` bounds the wait for the lock. Async-signal-safe.
bool stop(int give_up_ms) noexcept {
    CaptureState& s = state();
    if (!s.running.load() || s.owner != ::getpid() || s.finished.exchange(true)) return false;
    const int saved_errno = errno;
    [[maybe_unused]] const ssize_t woken = ::write(s.wake[1], "x", 1);
    const bool locked = acquire(give_up_ms);
    if (locked) drain_master();
    give_streams_back();
    for (int& saved : s.saved) {
        if (saved >= 0) ::close(saved);
        saved = -1;
    }
    if (locked && !s.lent.load()) write_kept(s.terminal);
    s.running.store(false);
    if (locked) release();
    errno = saved_errno;
    return true;
}

}  // namespace

void start(const termios* settings) {
    CaptureState& s = state();
    if (s.running.load() || s.finished.load() || s.unavailable) return;
    std::array<bool, kStreams.size()> captured{};
    int terminal = -1;
    for (std::size_t i = 0; i < kStreams.size(); ++i) {
        captured[i] = is_controlling_terminal(kStreams[i]);
        if (captured[i] && terminal < 0) terminal = kStreams[i];
    }
    if (terminal < 0) return;
    static const bool fork_handled = ::pthread_atfork(nullptr, nullptr, &forget_in_child) == 0;
    (void)fork_handled;
    s.owner = ::getpid();
    s.utf8 = locale_is_utf8();
    terminal_restorer::set_kept_output(&hand_over_kept);
    s.terminal = ::open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (s.terminal < 0 || !open_pty(terminal, settings) || !start_reader()) {
        // Where no pseudo-terminal can be had, the next query would fail the same way.
        close_descriptors();
        s.unavailable = true;
        return;
    }
    // What the program put into its buffers before belongs before what comes now.
    std::fflush(stdout);
    std::fflush(stderr);
    for (std::size_t i = 0; i < kStreams.size(); ++i) {
        if (!captured[i]) continue;
        s.saved[i] = ::fcntl(kStreams[i], F_DUPFD_CLOEXEC, 3);
        ::dup2(s.slave, kStreams[i]);
    }
    s.running.store(true);
}

bool running() {
    return state().running.load();
}

std::string take() {
    CaptureState& s = state();
    if (!s.running.load()) return {};
    acquire(-1);
    drain_master();
    std::string bytes;
    bytes.reserve(s.size);
    for (std::size_t i = 0; i < s.size; ++i)
        bytes.push_back(kept_bytes.ring[(s.head + i) % kKeptBytes]);
    s.head = 0;
    s.size = 0;
    release();
    return bytes;
}

void finish() {
    CaptureState& s = state();
    std::fflush(stdout);
    // A host installed later may capture again.
    s.unavailable = false;
    if (!stop(-1)) return;
    if (s.reader_started) ::pthread_join(s.reader, nullptr);
    s.reader_started = false;
    close_descriptors();
    terminal_restorer::set_kept_output(nullptr);
    s.cut = 0;
    s.finished.store(false);
}

void lend() {
    CaptureState& s = state();
    if (!s.running.load() || s.lent.load()) return;
    std::fflush(stdout);
    std::fflush(stderr);
    acquire(-1);
    drain_master();
    give_streams_back();
    write_kept(s.terminal);
    s.lent.store(true);
    release();
}

void take_back() {
    CaptureState& s = state();
    if (!s.running.load() || !s.lent.exchange(false)) return;
    std::fflush(stdout);
    std::fflush(stderr);
    for (std::size_t i = 0; i < kStreams.size(); ++i) {
        if (s.saved[i] >= 0) ::dup2(s.slave, kStreams[i]);
    }
}

void finish_from_signal() noexcept {
    constexpr int kGiveUpMs = 100;
    stop(kGiveUpMs);
}

}  // namespace pickwell::console::terminal::output_capture
