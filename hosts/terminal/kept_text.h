// What a program wrote while the terminal showed the emulated screen, made into text that can be
// written once the terminal was given back without changing the terminal's state: printable
// text, newlines and tabs pass (valid UTF-8 unchanged), a CR before a newline is dropped, other
// C0 and C1 controls (ESC, and so every escape sequence) are shown in caret notation ("^[",
// "^M", C1 as ESC and its 7-bit letter, "^[["), and in UTF-8 every byte that is no part of a
// valid character becomes U+FFFD. Async-signal-safe: it writes into the caller's storage.
#pragma once

#include <cstddef>
#include <cstdint>

namespace pickwell::console::terminal {

class KeptText {
  public:
    // The most text one byte becomes.
    static constexpr std::size_t kMaxGrowth = 3;

    // Writes into `out`, which has room for kMaxGrowth bytes for each byte fed; with `crlf`, a
    // newline as CR LF, for a terminal in raw mode.
    KeptText(char* out, bool utf8, bool crlf = false) noexcept
        : out_(out), utf8_(utf8), crlf_(crlf) {}
    void feed(const char* bytes, std::size_t n) noexcept;
    // Ends the text: a character or a CR left unfinished is shown as such. The length written.
    std::size_t finish() noexcept;

  private:
    void take(std::uint8_t byte) noexcept;
    void take_utf8(std::uint8_t byte) noexcept;
    void control(std::uint8_t code) noexcept;
    void put(char c) noexcept { out_[length_++] = c; }
    void replacement() noexcept;
    void flush_pending() noexcept;

    char* out_;
    bool utf8_;
    bool crlf_;
    std::size_t length_ = 0;
    bool carriage_return_ = false;
    // The UTF-8 character being read: its bytes so far, how many it has in all, and the range
    // its second byte must fall in (which rules out overlong forms, surrogates and code points
    // beyond U+10FFFF).
    std::uint8_t pending_[4]{};
    int pending_length_ = 0;
    int expected_ = 0;
    std::uint8_t second_low_ = 0x80;
    std::uint8_t second_high_ = 0xBF;
};

}  // namespace pickwell::console::terminal
