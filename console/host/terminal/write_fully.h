// Writing all of a byte string to a file descriptor that may be non-blocking.
#pragma once

#include <cstddef>

namespace pickwell::console::terminal {

// Writes all `size` bytes, waiting in poll() while the terminal is not ready for more, and gives
// up when it went away. Async-signal-safe.
void write_fully(int fd, const char* data, std::size_t size) noexcept;

}  // namespace pickwell::console::terminal
