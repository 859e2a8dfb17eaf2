// The floor under CPU per key: a program that does nothing but what every full-screen program
// must do for a key: wait in poll, read the key, write one bar move's worth of bytes to the
// terminal. Its CPU per key is what the kernel and the pseudo-terminal cost on this machine.
//
// The move swaps the highlight between two rows, so that every key changes cells; E ends it.
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <string_view>

namespace {

constexpr std::string_view kFirstFrame =
    "\x1b[?1049h\x1b[2J\x1b[H\x1b[30;47m Row one \r\n\x1b[37;40m Row two ready";
constexpr std::string_view kHighlightTwo =
    "\x1b[H\x1b[37;40m Row one \x1b[2H\x1b[30;47m Row two \x1b[37;40m";
constexpr std::string_view kHighlightOne = "\x1b[H\x1b[30;47m Row one \x1b[2H\x1b[37;40m Row two ";
constexpr std::string_view kLastFrame = "\x1b[0m\x1b[2J\x1b[?1049l";

void write_all(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (n <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

}  // namespace

int main() {
    termios saved{};
    tcgetattr(STDIN_FILENO, &saved);
    termios raw = saved;
    cfmakeraw(&raw);
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    write_all(kFirstFrame);
    bool second = false;
    char key[64];
    pollfd input{STDIN_FILENO, POLLIN, 0};
    while (poll(&input, 1, -1) >= 0) {
        const ssize_t n = read(STDIN_FILENO, key, sizeof key);
        if (n <= 0 || key[0] == 'E') break;
        second = !second;
        write_all(second ? kHighlightTwo : kHighlightOne);
    }
    write_all(kLastFrame);
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    return 0;
}
