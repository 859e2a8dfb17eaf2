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

/// A host on the controlling terminal with `options`, for pickwell::install_host.
std::unique_ptr<Host> make_terminal_host(const Options& options = {});

}  // namespace pickwell::console::terminal

#pragma GCC visibility pop
