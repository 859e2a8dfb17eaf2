#include <pickwell/input_wake.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#if defined(__linux__)
#include <sys/epoll.h>
#endif

namespace pickwell::console {
namespace {

// A self-pipe: a wake writes a byte (a full pipe is a wake already), the waiting thread reads
// them all. Made on first use and kept for the life of the process.
struct WakePipe {
    int read_end = -1;
    int write_end = -1;
    int ready = -1;  // an epoll set of the read end and the hosts' input, or the read end

    WakePipe() {
        int fds[2];
        if (::pipe(fds) != 0) {
            std::perror("pickwell: cannot make the input wake-up pipe");
            std::abort();
        }
        for (const int fd : fds) {
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
            ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        }
        read_end = fds[0];
        write_end = fds[1];
        ready = read_end;
#if defined(__linux__)
        const int set = ::epoll_create1(EPOLL_CLOEXEC);
        if (set >= 0) {
            ready = set;
            watch(read_end);
        }
#endif
    }

    void watch([[maybe_unused]] int fd) const {
#if defined(__linux__)
        if (ready == read_end) return;
        epoll_event event{};
        event.events = EPOLLIN;
        event.data.fd = fd;
        ::epoll_ctl(ready, EPOLL_CTL_ADD, fd, &event);
#endif
    }

    void unwatch([[maybe_unused]] int fd) const {
#if defined(__linux__)
        if (ready != read_end) ::epoll_ctl(ready, EPOLL_CTL_DEL, fd, nullptr);
#endif
    }
};

// Set and read on the thread that waits for input.
std::optional<Deadline::Clock::time_point> due_by_host;

// Set after each wake's byte is written, so that taking the wake reads the pipe only when there
// is one: a byte in the pipe always has the flag set after it, and the taker clears the flag
// before it empties the pipe.
std::atomic<bool> wake_pending{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from signal handlers");

WakePipe& wake_pipe() {
    static WakePipe pipe;
    return pipe;
}

}  // namespace

void wake_input_wait() {
    const char byte = 1;
    const int saved = errno;
    while (::write(wake_pipe().write_end, &byte, 1) < 0 && errno == EINTR) {
    }
    wake_pending.store(true, std::memory_order_release);
    errno = saved;
}

bool take_input_wake() {
    if (!wake_pending.exchange(false, std::memory_order_acq_rel)) return false;
    char bytes[64];
    for (;;) {
        const ssize_t n = ::read(wake_pipe().read_end, bytes, sizeof bytes);
        if (n > 0 || (n < 0 && errno == EINTR)) continue;
        return true;
    }
}

int input_wake_descriptor() {
    return wake_pipe().read_end;
}

void watch_input_descriptor(int fd) {
    wake_pipe().watch(fd);
}

void unwatch_input_descriptor(int fd) {
    wake_pipe().unwatch(fd);
}

int ready_descriptor() {
    return wake_pipe().ready;
}

void set_host_due(std::optional<Deadline::Clock::time_point> due) {
    due_by_host = due;
}

std::optional<Deadline::Clock::time_point> host_due() {
    return due_by_host;
}

}  // namespace pickwell::console
