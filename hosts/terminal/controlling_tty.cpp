#include "hosts/terminal/controlling_tty.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pickwell::console::terminal {

bool is_controlling_terminal(int fd) {
    return ::isatty(fd) == 1 && ::tcgetsid(fd) == ::getsid(0);
}

std::unique_ptr<ControllingTty> ControllingTty::open(std::string& why) {
    // Non-blocking, so that a read never waits: a signal between poll() and read() may give the
    // terminal back, and the flush that goes with it takes away what poll() saw.
    const int fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        why = std::string("/dev/tty: ") + std::strerror(errno);
        return nullptr;
    }
    auto tty = std::unique_ptr<ControllingTty>(new ControllingTty(fd));
    if (::tcgetattr(fd, &tty->saved_) != 0) {
        why = std::string("/dev/tty: ") + std::strerror(errno);
        return nullptr;
    }
    return tty;
}

ControllingTty::~ControllingTty() {
    ::close(fd_);
}

void ControllingTty::save_settings() {
    ::tcgetattr(fd_, &saved_);
}

void ControllingTty::enter_raw_mode() {
    termios raw = saved_;
    raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR |
                                          ICRNL | IXON | IXOFF);
    raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
    raw.c_cflag |= CS8;
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    ::tcsetattr(fd_, TCSAFLUSH, &raw);
}

std::optional<TerminalSize> ControllingTty::size() const {
    winsize ws{};
    if (::ioctl(fd_, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0 || ws.ws_row == 0) return std::nullopt;
    return TerminalSize{ws.ws_col, ws.ws_row};
}

std::optional<std::size_t> ControllingTty::read_some(std::span<std::uint8_t> buffer) {
    const ssize_t n = ::read(fd_, buffer.data(), buffer.size());
    if (n > 0) return static_cast<std::size_t>(n);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return 0;
    return std::nullopt;  // 0 (end of input) or an error such as EIO after a hang-up
}

}  // namespace pickwell::console::terminal
