/*
 * Turns a change of BIOS attribute into a single SGR sequence, gathering its codes first so that
 * an unchanged pen writes nothing. The size is found by building that same sequence, so the two
 * always agree.
 */
#include "hosts/terminal/pen.h"

#include <array>
#include <charconv>

namespace pickwell::console::terminal {
namespace {

// BIOS colour order (black, blue, green, cyan, red, magenta, brown, gray) to ANSI order
// (black, red, green, yellow, blue, magenta, cyan, white).
constexpr std::array<int, 8> kAnsiColour{0, 4, 2, 6, 1, 5, 3, 7};

int foreground_code(std::uint8_t attr) {
    const int base = (attr & 0x08) != 0 ? 90 : 30;
    return base + kAnsiColour[attr & 0x07];
}
int background_code(std::uint8_t attr) {
    return 40 + kAnsiColour[(attr >> 4) & 0x07];
}
bool blinks(std::uint8_t attr) {
    return (attr & kBlinkBit) != 0;
}

}  // namespace

void append_pen_change(std::string& out, std::optional<std::uint8_t> from, std::uint8_t to) {
    // Four slots suffice: reset, foreground, background and one blink code. From unknown to 0x1E
    // the codes are 0, 93 and 44, giving ESC[0;93;44m.
    std::array<int, 4> codes{};
    std::size_t count = 0;
    if (!from) codes[count++] = 0;
    if (!from || foreground_code(*from) != foreground_code(to))
        codes[count++] = foreground_code(to);
    if (!from || background_code(*from) != background_code(to))
        codes[count++] = background_code(to);
    if (blinks(to) && (!from || !blinks(*from))) codes[count++] = 5;
    // Needs a known `from`: when it is unknown, the reset above has already turned blink off.
    if (!blinks(to) && from && blinks(*from)) codes[count++] = 25;
    if (count == 0) return;
    out += "\x1b[";
    for (std::size_t i = 0; i < count; ++i) {
        if (i != 0) out += ';';
        std::array<char, 4> digits{};
        char* end = std::to_chars(digits.data(), digits.data() + digits.size(), codes[i]).ptr;
        out.append(digits.data(), end);
    }
    out += 'm';
}

std::size_t pen_change_size(std::optional<std::uint8_t> from, std::uint8_t to) {
    // Kept per thread so that later calls can reuse its capacity.
    thread_local std::string bytes;
    bytes.clear();
    append_pen_change(bytes, from, to);
    return bytes.size();
}

}  // namespace pickwell::console::terminal
