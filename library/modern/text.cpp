#include <pickwell/text.h>

#include <cstdint>

#include "text/cp437.h"
#include "text/utf8.h"

namespace pickwell {

namespace {

// Combining marks, zero-width spaces and joiners, variation selectors and the byte order mark:
// code points that take no cell of their own.
bool takes_no_cell(char32_t c) {
    struct Range {
        char32_t first, last;
    };
    constexpr Range kZeroWidth[] = {
        {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x0610, 0x061A},   {0x064B, 0x065F},
        {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200B, 0x200F}, {0x2060, 0x2064},   {0x20D0, 0x20FF},
        {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0xFEFF, 0xFEFF}, {0xE0100, 0xE01EF},
    };
    for (const Range& r : kZeroWidth)
        if (c >= r.first && c <= r.last) return true;
    return false;
}

// Bytes that the console acts on instead of showing when a string is written: NUL ends it,
// bell, backspace, line feed and carriage return move or sound.
bool written_as_control(std::uint8_t b) {
    return b == 0 || b == '\a' || b == '\b' || b == '\n' || b == '\r';
}

}  // namespace

std::string to_screen_text(std::string_view text) {
    std::string cells;
    cells.reserve(text.size());
    while (!text.empty()) {
        const pickwell::text::Utf8Decoded decoded = pickwell::text::utf8_decode(text);
        if (decoded.length <= 0) {
            // A malformed sequence, or one cut short at the end, is one unknown character.
            const std::size_t bad =
                decoded.length < 0 ? static_cast<std::size_t>(-decoded.length) : text.size();
            cells += kReplacementCell;
            text.remove_prefix(bad);
            continue;
        }
        text.remove_prefix(static_cast<std::size_t>(decoded.length));
        if (takes_no_cell(decoded.value)) continue;
        const auto byte = pickwell::text::unicode_to_cp437(decoded.value);
        cells += byte && !written_as_control(*byte) ? static_cast<char>(*byte) : kReplacementCell;
    }
    return cells;
}

std::size_t screen_width(std::string_view text) {
    return to_screen_text(text).size();
}

std::string from_screen_text(std::string_view cells) {
    std::string text;
    for (const char cell : cells)
        text += pickwell::text::utf8_encode(pickwell::text::cp437_to_unicode(static_cast<std::uint8_t>(cell)));
    return text;
}

}  // namespace pickwell
