// For a child process of a test: a controlling terminal of its own (a fresh pseudo-terminal in a
// new session, on fd 1), whatever the test runner has, and losing it again. Standard error stays
// as it was, for the test to read.
#pragma once

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace pickwell::console::terminal {

// Aborts when the system has no pseudo-terminal to give. The master stays open for the child's
// life.
inline void take_a_terminal_of_its_own() {
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) std::abort();
    if (::setsid() < 0) std::abort();
    const int slave = ::open(::ptsname(master), O_RDWR);
    if (slave < 0 || ::ioctl(slave, TIOCSCTTY, 0) != 0) std::abort();
    ::dup2(slave, STDOUT_FILENO);
    ::close(slave);
}

// The session gives up its controlling terminal: /dev/tty opens no more. The hang-up that the
// session's leader sends its own group on the way is ignored.
inline void lose_the_controlling_terminal() {
    std::signal(SIGHUP, SIG_IGN);
    if (::ioctl(STDOUT_FILENO, TIOCNOTTY) != 0) std::abort();
}

}  // namespace pickwell::console::terminal
