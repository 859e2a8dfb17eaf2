// The terminal's drawing attributes for a BIOS attribute byte: the 16 console colours as the 16
// ANSI colours (bright foregrounds as 90-97), bit 7 as blink.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace pickwell::console::terminal {

// Appends the SGR sequence that changes the terminal's attributes from those of `from` to those
// of `to`, naming only what differs; `from` is empty when the terminal's attributes are unknown,
// and then they are reset first. Appends nothing when they already match.
void append_pen_change(std::string& out, std::optional<std::uint8_t> from, std::uint8_t to);
// How many bytes append_pen_change appends.
std::size_t pen_change_size(std::optional<std::uint8_t> from, std::uint8_t to);

inline constexpr std::uint8_t kForegroundBits = 0x0F;

inline constexpr std::uint8_t kBlinkBit = 0x80;
inline constexpr std::uint8_t kBackgroundBits = 0x70;

// A blank shows no foreground: written with the attributes of `pen`, it looks like a blank in
// `attr` when the two share their background and blink.
inline bool writes_blank_as(std::uint8_t pen, std::uint8_t attr) {
    return ((pen ^ attr) & (kBackgroundBits | kBlinkBit)) == 0;
}
// Erased cells take the background of the attributes in force and lose blink (some terminals,
// the Linux console among them, make them blink instead): erasing gives blanks in `attr` only
// while neither blinks and the backgrounds match.
inline bool erases_as(std::uint8_t pen, std::uint8_t attr) {
    return writes_blank_as(pen, attr) && (pen & kBlinkBit) == 0;
}

}  // namespace pickwell::console::terminal
