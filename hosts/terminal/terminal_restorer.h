// Gives the terminal back as it was found, in one sequence on every way out:
//   1. leave the alternate screen;
//   2. write what belongs on the main screen (handed over by an orderly exit, none from a
//      signal handler);
//   3. switch off the modes the host switched on and put back what it changed, then, on an
//      orderly way out, write what the program's output was kept as, paced by the terminal's
//      answers (paced_writing.h);
//   4. on an orderly way out (Drain::await_answer), ask the terminal for its Device Attributes
//      and read and drop all it sends until the answer comes, at most a second: the terminal
//      has then acted on everything above, and what it sent before (a mouse button's release,
//      a key's release) cannot reach the shell;
//   5. the saved termios, with the input nobody read discarded.
// It is the one place that undoes the set-up, so it is async-signal-safe: everything it needs is
// copied into static storage when it is armed, it runs with the handled signals held back, its
// writes give up after a bounded time, and it calls only write, poll, read, tcsetattr and
// tcflush (and getpid, and sched_yield while another thread's frame write returns). Only the
// process that armed it gives the terminal back: in a forked child it is never armed, so the
// child's exit, death or signals change nothing.
#pragma once

#include <termios.h>

#include <cstddef>
#include <span>

#include <string>
#include <string_view>
#include "hosts/terminal/paced_writing.h"

namespace pickwell::console::terminal::terminal_restorer {

// The longest string of each kind the restorer keeps. Longer ones are refused when armed: a
// restore is never cut short.
inline constexpr std::size_t kMaxRestoreBytes = 1024;

// The terminal is about to be set up on `fd`: `saved` are the settings to give back, and
// `leave_screen` and `modes_off` undo what will be switched on. Throws std::length_error when a
// string is longer than kMaxRestoreBytes.
void arm(int fd, const termios& saved, std::string_view leave_screen, std::string_view modes_off);
// How far the set-up has come since arm(). Until the screen's modes are being switched on, a
// restore puts back the termios alone: it has nothing to switch off, and no answer to await
// (before raw mode the terminal would echo the answer and hold it back for a whole line).
enum class Stage { armed, screen_modes };
void reached(Stage stage);
// A mode was added or removed while armed: the strings that undo them all now. Throws
// std::length_error as arm() does.
void update(std::string_view leave_screen, std::string_view modes_off);
// How many Device Attributes answers to earlier queries are still on their way: the drain waits
// for those too before the answer to its own.
void set_answers_outstanding(int count);
// Where an orderly restore takes the program's kept output from (output_capture.h): a function
// that hands it over, no longer kept, or nothing. Async-signal-safe.
using KeptOutput = PacedText (*)() noexcept;
void set_kept_output(KeptOutput source);
// Whether the set-up is in force, that is, restore() has not run since arm().
bool armed();

enum class Drain { none, await_answer };
// Gives the terminal back, once per arm(); later calls do nothing. Async-signal-safe.
void restore(Drain drain, std::span<const std::string> main_screen = {}) noexcept;

// Writes `bytes` to the terminal for as long as it is set up, waiting while it does not take
// more. False when it was given back first (a stop, a signal) or went away: then the rest is
// not written, so nothing of a frame reaches the terminal after it was given back. Each write
// costs that one system call: no signal mask is set around it. Instead a give-back never comes
// between the check and the write, nor inside it: a restore on another thread waits for the
// write to return, and a signal handler on the writing thread defers (defer_during_write).
bool write_while_armed(std::string_view bytes);

// For a signal handler that gives the terminal back: true when it interrupted a frame's write
// or a DeferredGiveBack on its own thread. The handler then returns at once, and `sig` is
// raised again as soon as that has ended. Async-signal-safe.
bool defer_during_write(int sig) noexcept;

// While one lives, the give-back waits as it does for a frame's write: a signal handler on the
// same thread defers, a restore on another thread waits for its end. The host holds one while
// it takes in what it read from the terminal, so that an answer the give-back would wait for
// is never in its hands, read but not yet counted, when the terminal is given back. One thread
// at a time; frame writes may come inside.
class DeferredGiveBack {
  public:
    DeferredGiveBack();
    ~DeferredGiveBack();
    DeferredGiveBack(const DeferredGiveBack&) = delete;
    DeferredGiveBack& operator=(const DeferredGiveBack&) = delete;
};

}  // namespace pickwell::console::terminal::terminal_restorer
