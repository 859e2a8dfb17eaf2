// Helpers for the decoder's tests: feeding byte strings at given times, and the events that keys
// are expected to give.
#pragma once

#include <chrono>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "hosts/terminal/input_decoder.h"

namespace pickwell::console {
void PrintTo(const KeyEvent& e, std::ostream* os);
void PrintTo(const MouseEvent& e, std::ostream* os);
}  // namespace pickwell::console

namespace pickwell::console::terminal {
void PrintTo(const TerminalReply& r, std::ostream* os);
void PrintTo(ControlRequest r, std::ostream* os);
}  // namespace pickwell::console::terminal

namespace pickwell::console::terminal::testing {

using namespace std::chrono_literals;
using Events = std::vector<DecodedInput>;

inline const Clock::time_point kStart = Clock::time_point{} + 1h;

// Bytes that arrive `at` after kStart.
struct Chunk {
    std::string bytes;
    std::chrono::milliseconds at{0};
};

// Longer than every timeout of the decoder: what is pending after it has been resolved.
inline constexpr std::chrono::milliseconds kSilence = 2s;

// Feeds the chunks at their times, then lets kSilence pass.
Events decode(const std::vector<Chunk>& chunks, DecoderOptions options = {});
// Feeds the bytes at once, then lets kSilence pass.
Events decode(const std::string& bytes, DecoderOptions options = {});

// A byte string and the events that it must give, fed at once.
struct Case {
    const char* name;
    std::string bytes;
    Events expected;
};

// Checks each case on a decoder of its own, after `preamble` has given `preamble_events`.
void expect_cases(const std::vector<Case>& cases, DecoderOptions options = {},
                  const std::string& preamble = "", const Events& preamble_events = {});

// The options of a terminal that reports ALT pressed alone, so F10 is itself.
DecoderOptions alt_reported();

KeyEvent make(std::uint8_t scan, std::uint16_t code, bool extended = false);
KeyEvent release(std::uint8_t scan, bool extended = false);
// A key's make with `code` and its break.
Events tap(std::uint8_t scan, std::uint16_t code, bool extended = false);
// A key (at `scan`, 0 for none) that types `c`, a character beyond code page 437.
Events typed_text(char32_t c, std::uint8_t scan = 0);
// `key` typed with ALT held: ALT make, the key's events, ALT break.
Events with_alt(const Events& key);
// `key` reported with `mods`, which no report of the modifier keys put down: their makes (Shift,
// Ctrl, ALT), the key's events, their breaks.
Events held_with(Modifiers mods, const Events& key);
Events join(std::initializer_list<Events> parts);

// A byte string with the bytes of `s`, NULs included.
template <std::size_t N>
std::string bytes(const char (&s)[N]) {
    return std::string(s, N - 1);
}

}  // namespace pickwell::console::terminal::testing
