// Gives the terminal back as it was: the bytes that switch every mode off, the saved termios, and
// a flush of whatever the terminal sent that nobody read. It is the one place that undoes the
// set-up, on every way out, so it is async-signal-safe: everything it needs is copied into
// static storage beforehand, and restore() only calls write and tcsetattr.
#pragma once

#include <termios.h>

#include <string_view>

namespace pickwell::console::terminal::terminal_restorer {

// The terminal is set up: `restore_bytes` and `saved` will undo it on `fd`.
void arm(int fd, const termios& saved, std::string_view restore_bytes);
// A mode was added or removed while armed: `restore_bytes` replaces the bytes.
void set_restore_bytes(std::string_view restore_bytes);
// Whether the set-up is still in force, that is, restore() has not run since arm().
bool armed();
// Undoes the set-up once per arm(); later calls do nothing. Async-signal-safe.
void restore() noexcept;

// The longest restore string that can be kept.
inline constexpr std::size_t kMaxRestoreBytes = 512;

}  // namespace pickwell::console::terminal::terminal_restorer
