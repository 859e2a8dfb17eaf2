// The controlling terminal, opened as /dev/tty so that the program reaches it even when its
// standard input or output is redirected.
#pragma once

#include <termios.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "hosts/terminal/size_notice.h"

namespace pickwell::console::terminal {

// Whether `fd` is the controlling terminal, the one the host draws on.
bool is_controlling_terminal(int fd);

class ControllingTty {
  public:
    // The controlling terminal, or empty with an explanation in `why` when there is none.
    static std::unique_ptr<ControllingTty> open(std::string& why);
    ~ControllingTty();
    ControllingTty(const ControllingTty&) = delete;
    ControllingTty& operator=(const ControllingTty&) = delete;

    int fd() const { return fd_; }
    // The settings found by save_settings(), which give the terminal back.
    const termios& saved() const { return saved_; }

    // Keeps the current settings, as the user's own.
    void save_settings();
    // Switches from the saved settings to raw mode: no echo, no line editing, no output
    // processing, and no signals from the keyboard (Ctrl-C and Ctrl-Z arrive as bytes, for the
    // host to act on after it gave the terminal back).
    void enter_raw_mode();
    // Empty when the terminal does not know its size.
    std::optional<TerminalSize> size() const;
    // Reads what is there (the caller polled first); empty at hang-up or end of input.
    std::optional<std::size_t> read_some(std::span<std::uint8_t> buffer);

  private:
    explicit ControllingTty(int fd) : fd_(fd) {}
    int fd_;
    termios saved_{};
};

}  // namespace pickwell::console::terminal
