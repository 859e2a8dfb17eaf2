#include "console/host/terminal/write_fully.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace pickwell::console::terminal {

void write_fully(int fd, const char* data, std::size_t size) noexcept {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n > 0) {
            data += n;
            size -= static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EAGAIN) {
            pollfd ready{fd, POLLOUT, 0};
            ::poll(&ready, 1, -1);
        } else if (n == 0 || errno != EINTR) {
            return;  // the terminal went away: reading it will tell the host
        }
    }
}

}  // namespace pickwell::console::terminal
