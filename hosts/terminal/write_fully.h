// Writing all of a byte string to a terminal opened non-blocking, within a time limit: a
// terminal that stopped reading must not hold a signal handler or the way out forever.
#pragma once

#include <cstddef>
#include <ctime>

namespace pickwell::console::terminal {

// A point on the monotonic clock, read and compared with async-signal-safe calls only.
struct SignalSafeDeadline {
    timespec at;
    static SignalSafeDeadline after_ms(long ms) noexcept;
    // Milliseconds left, 0 once passed.
    int remaining_ms() const noexcept;
};

// Writes all `size` bytes, waiting in poll() while the terminal is not ready for more. False
// when the deadline passed or the terminal went away before all were written. Async-signal-safe.
bool write_fully(int fd, const char* data, std::size_t size, SignalSafeDeadline deadline) noexcept;

}  // namespace pickwell::console::terminal
