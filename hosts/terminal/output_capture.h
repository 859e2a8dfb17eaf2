// The program's standard output and standard error, while they are the terminal the host draws
// on, moved to a pseudo-terminal of their own (so isatty() stays true for the program) that a
// thread drains as soon as anything arrives, so that no write of the program ever blocks and
// nothing it writes lands on the emulated screen. The host takes what arrived at input queries
// (when it is DOS text), or keeps the last kKeptBytes of it and writes them out once the program
// ends, on every way out, as text that cannot change the terminal's state (kept_text.h): an
// orderly restore takes it and writes it paced by the terminal's answers (paced_writing.h), other
// ways out write it after the restore, within a second; finish_from_signal() is
// async-signal-safe. Only the process that started capturing ends it: a
// forked child's exit or death changes nothing. Streams redirected to a file or a pipe are left
// alone.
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
// While a command runs on the terminal (terminal_lending.h): writes out what is kept, and points
// fds 1 and 2 at the terminal again until take_back(). Nothing is kept meanwhile, and finish() then
// writes nothing.
void lend();
void take_back();
// Stops capturing: reads what is left, puts fds 1 and 2 back and writes what is kept to them,
// after a line saying how much was cut, if any. Does nothing when not capturing.
void finish();
// The same from a handler of a signal that ends the program. Async-signal-safe.
void finish_from_signal() noexcept;

}  // namespace pickwell::console::terminal::output_capture
