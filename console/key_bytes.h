// The keyboard as getch() reads it: bytes taken from the type-ahead buffer's words (a key
// without a character as 0, then its scan code) and the one byte that ungetch() pushes back.
#pragma once

#include <cstdint>
#include <optional>

#include "console/keyboard_bios.h"

namespace pickwell::console {

class KeyBytes {
  public:
    explicit KeyBytes(KeyboardBios& keyboard) : keyboard_(keyboard) {}

    // Whether a byte is there to be read.
    bool waiting() const;
    // The next byte, if one is waiting; the characters beyond code page 437 before it are
    // dropped.
    std::optional<int> take();
    // The character beyond code page 437 typed next, taken, when it comes before any byte.
    std::optional<char32_t> take_text();
    // Pushes `c` back to be read next; -1 when a byte is pushed back already.
    int unget(int c);
    // Whether the next byte is the scan code of a key without a character.
    bool scan_code_next() const { return !pushed_back_ && pending_scan_.has_value(); }

  private:
    KeyboardBios& keyboard_;
    std::optional<int> pushed_back_;
    std::optional<std::uint8_t> pending_scan_;
};

}  // namespace pickwell::console
