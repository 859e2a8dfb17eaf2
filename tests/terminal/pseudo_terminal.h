// A pseudo-terminal for unit tests of the terminal's set-up and restore: the slave stands for
// the user's terminal, the master reads what was sent to it and types at it.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "hosts/terminal/terminal_restorer.h"

namespace pickwell::console::terminal {

class PseudoTerminal {
  public:
    PseudoTerminal() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) std::abort();
        slave_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (slave_ < 0) std::abort();
        ::tcgetattr(slave_, &original_);
    }
    ~PseudoTerminal() {
        ::close(slave_);
        ::close(master_);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    int slave() const { return slave_; }
    int master() const { return master_; }
    const termios& original() const { return original_; }

    void make_raw() const {
        termios raw = original_;
        raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | ISIG);
        ::tcsetattr(slave_, TCSANOW, &raw);
    }
    bool restored() const {
        termios now{};
        ::tcgetattr(slave_, &now);
        return now.c_lflag == original_.c_lflag && now.c_iflag == original_.c_iflag;
    }
    // Everything sent so far.
    std::string sent() const {
        std::string out;
        pollfd fd{master_, POLLIN, 0};
        char buffer[4096];
        while (::poll(&fd, 1, 100) > 0) {
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n <= 0) break;
            out.append(buffer, static_cast<std::size_t>(n));
        }
        return out;
    }
    void type(std::string_view bytes) const {
        [[maybe_unused]] const ssize_t n = ::write(master_, bytes.data(), bytes.size());
    }
    bool input_pending() const {
        pollfd fd{slave_, POLLIN, 0};
        return ::poll(&fd, 1, 50) > 0;
    }
    // Fills the terminal's output until it takes no more, as a terminal that stopped reading.
    void stall() const {
        const std::string block(4096, 'x');
        while (::write(slave_, block.data(), block.size()) > 0) {
        }
    }

  private:
    int master_ = -1;
    int slave_ = -1;
    termios original_{};
};

// Arms the restorer as the set-up does once it has switched the screen's modes on.
inline void arm_set_up(const PseudoTerminal& pty, std::string_view leave_screen,
                       std::string_view modes_off) {
    terminal_restorer::arm(pty.slave(), pty.original(), leave_screen, modes_off);
    terminal_restorer::reached(terminal_restorer::Stage::screen_modes);
}

}  // namespace pickwell::console::terminal
