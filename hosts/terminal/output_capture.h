// The program's standard output and standard error, while they are the terminal the host draws
// on, moved to a pseudo-terminal of their own (so isatty() stays true for the program) that a
// thread drains as soon as anything arrives, so that no write of the program ever blocks and
// nothing it writes lands on the emulated screen. The host takes what arrived at input queries
// (when it is DOS text), or keeps the last kKeptBytes of it and writes them out once the program
// ends, on every way out: finish_from_signal() is async-signal-safe. Streams redirected to a file
// or a pipe are left alone.
#pragma once

#include <termios.h>

#include <cstddef>
#include <string>

namespace pickwell::console::terminal::output_capture {

inline constexpr std::size_t kKeptBytes = 64 * 1024;

// Starts capturing those of fds 1 and 2 that are the controlling terminal; the program's
// terminal gets `settings` (without output processing), or the terminal's own when null. Does
// nothing when neither is, or when capturing has started before. When no pseudo-terminal can be
// had, it closes what it opened and tries no more until finish().
void start(const termios* settings = nullptr);
// Whether fds 1 and 2 are captured now.
bool running();
// All that the program wrote since the last call (the last kKeptBytes of it), no longer kept.
std::string take();
// Stops capturing: reads what is left, puts fds 1 and 2 back and writes what is kept to them,
// after a line saying how much was cut, if any. Does nothing when not capturing.
void finish();
// The same from a handler of a signal that ends the program. Async-signal-safe.
void finish_from_signal() noexcept;

}  // namespace pickwell::console::terminal::output_capture
