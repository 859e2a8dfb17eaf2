#include "console/host/terminal/terminal_restorer.h"

#include "console/host/terminal/write_fully.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>

namespace pickwell::console::terminal::terminal_restorer {
namespace {

// Two buffers, so that a signal arriving while the bytes are being replaced always finds one
// complete string: the new one is written into the buffer not in use, then made current.
struct RestoreState {
    std::array<std::array<char, kMaxRestoreBytes>, 2> bytes{};
    std::array<std::size_t, 2> length{};
    std::atomic<int> current{0};
    std::atomic<bool> armed{false};
    int fd = -1;
    termios saved{};
};

// Constant-initialised, so a signal handler never runs a constructor.
constinit RestoreState restore_state;

RestoreState& state() {
    return restore_state;
}

}  // namespace

void set_restore_bytes(std::string_view restore_bytes) {
    RestoreState& s = state();
    const int spare = 1 - s.current.load();
    const std::size_t n = std::min(restore_bytes.size(), kMaxRestoreBytes);
    std::copy_n(restore_bytes.begin(), n, s.bytes[spare].begin());
    s.length[spare] = n;
    s.current.store(spare);
}

void arm(int fd, const termios& saved, std::string_view restore_bytes) {
    RestoreState& s = state();
    s.fd = fd;
    s.saved = saved;
    set_restore_bytes(restore_bytes);
    s.armed.store(true);
}

bool armed() {
    return state().armed.load();
}

void restore() noexcept {
    RestoreState& s = state();
    if (!s.armed.exchange(false)) return;
    const int saved_errno = errno;
    const int current = s.current.load();
    write_fully(s.fd, s.bytes[current].data(), s.length[current]);
    // TCSAFLUSH waits until the bytes above have gone out, then discards unread input: replies
    // of the terminal that would otherwise land in the shell.
    ::tcsetattr(s.fd, TCSAFLUSH, &s.saved);
    errno = saved_errno;
}

}  // namespace pickwell::console::terminal::terminal_restorer
