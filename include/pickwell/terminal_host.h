/// @file
/// The host of programs run by a person: the emulated screen on the controlling terminal, and
/// the terminal's keys and mouse as the PC's keyboard and mouse. Programs get it by default; one
/// that wants other options installs its own, e.g.
///
///     pickwell::install_host(pickwell::console::terminal::make_terminal_host({.esc_timeout =
///     100ms}));
#pragma once

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include <pickwell/f10_policy.h>
#include <pickwell/host.h>

#pragma GCC visibility push(default)

namespace pickwell::console::terminal {

/// How the terminal host reads the terminal.
struct Options {
    /// What F10 gives the program: the F10 key, as a DOS program expects, or a tap of ALT, which
    /// wakes a menu bar, either only where the terminal cannot report ALT alone (xterm, VTE
    /// terminals, tmux) or on every terminal.
    F10Policy f10 = F10Policy::key;
    /// Silence after a lone ESC that makes it the Esc key rather than ALT held with the next
    /// key.
    std::chrono::milliseconds esc_timeout{40};
};

/// The terminal host cannot start: the process has no controlling terminal, or cannot use it.
/// what() says so in one line, with the reason; a program without a terminal to run on may show
/// it and end, or carry on without the terminal host.
class TerminalUnavailable : public std::runtime_error {
  public:
    /// `why`: the reason, e.g. "/dev/tty: No such device or address".
    explicit TerminalUnavailable(const std::string& why);
    ~TerminalUnavailable() override;
    /// The reason alone.
    const std::string& why() const noexcept { return why_; }

  private:
    std::string why_;
};

/// A host on the controlling terminal with `options`, for pickwell::install_host. It takes the
/// terminal over at the program's first frame or input query, not here. Throws
/// TerminalUnavailable when the process has no terminal to run on, and so does that first
/// call when the terminal has gone away meanwhile.
std::unique_ptr<Host> make_terminal_host(const Options& options = {});

}  // namespace pickwell::console::terminal

#pragma GCC visibility pop
