/*
 * Writes a whole buffer to a descriptor that may not take it at once, giving up at a deadline on
 * the monotonic clock. The deadline is an absolute time, so several writes can share one limit.
 */
#include "hosts/terminal/write_fully.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace pickwell::console::terminal {

SignalSafeDeadline SignalSafeDeadline::after_ms(long ms) noexcept {
    SignalSafeDeadline d{};
    ::clock_gettime(CLOCK_MONOTONIC, &d.at);
    d.at.tv_sec += ms / 1000;
    d.at.tv_nsec += (ms % 1000) * 1'000'000;
    // Keeps tv_nsec below a second: 1500 ms from 10.7 s gives 11 s and 1,200,000,000 ns, carried
    // to 12.2 s.
    if (d.at.tv_nsec >= 1'000'000'000) {
        d.at.tv_sec += 1;
        d.at.tv_nsec -= 1'000'000'000;
    }
    return d;
}

int SignalSafeDeadline::remaining_ms() const noexcept {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    const long long left_ns = (static_cast<long long>(at.tv_sec) - now.tv_sec) * 1'000'000'000LL +
                              (at.tv_nsec - now.tv_nsec);
    if (left_ns <= 0) return 0;
    // Rounded up, so 1 ns left gives 1 ms: 0 is kept for a deadline that has passed.
    return static_cast<int>((left_ns + 999'999) / 1'000'000);
}

bool write_fully(int fd, const char* data, std::size_t size, SignalSafeDeadline deadline) noexcept {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n > 0) {
            data += n;
            size -= static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EAGAIN) {
            // Looked at only when the descriptor is full.
            const int left = deadline.remaining_ms();
            if (left == 0) return false;
            pollfd ready{fd, POLLOUT, 0};
            ::poll(&ready, 1, left);
        } else if (n == 0 || errno != EINTR) {
            return false;  // the terminal went away: reading it will tell the host
        }
    }
    return true;
}

}  // namespace pickwell::console::terminal
