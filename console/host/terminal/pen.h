// The terminal's drawing attributes for a BIOS attribute byte: the 16 console colours as the 16
// ANSI colours (bright foregrounds as 90-97), bit 7 as blink.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pickwell::console::terminal {

// Appends the SGR sequence that changes the terminal's attributes from those of `from` to those
// of `to`, naming only what differs; `from` is empty when the terminal's attributes are unknown,
// and then they are reset first. Appends nothing when they already match.
void append_pen_change(std::string& out, std::optional<std::uint8_t> from, std::uint8_t to);

}  // namespace pickwell::console::terminal
