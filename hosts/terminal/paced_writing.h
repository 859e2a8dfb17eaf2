// Writes a program's kept output (kept_text.h) to a terminal while it is still raw, paced by the
// terminal's answers to Device Attributes requests sent after each piece, so that the newest part
// arrives even over a slow link: the terminal's buffers on the way (a pseudo-terminal's, a
// network's) may take in at once more than the link passes in the time allowed, and only the
// answers tell how fast the bytes really go. Once the answers show that the rest cannot arrive in
// the time left, the writer leaves out what comes before the part that can, with a line saying
// how many bytes, and goes on with the newest. Async-signal-safe: it runs inside the restore.
#pragma once

#include <cstddef>

#include "hosts/terminal/write_fully.h"

namespace pickwell::console::terminal {

struct PacedText {
    const char* text = nullptr;
    std::size_t size = 0;
    unsigned long long cut_before = 0;  // bytes dropped before it already, said in a line first
};

// Writes "[N bytes of earlier output cut]" and CR LF, without the C library's formatting.
bool write_cut_line(int fd, unsigned long long cut, SignalSafeDeadline deadline) noexcept;

// Writes `kept` to the raw terminal `fd` until `deadline`, reading and dropping what the terminal
// sends meanwhile. Returns how many of its requests are still unanswered.
int write_paced(int fd, const PacedText& kept, SignalSafeDeadline deadline) noexcept;

}  // namespace pickwell::console::terminal
