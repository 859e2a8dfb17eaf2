#include "bench/session/output_classes.h"

namespace bench {
namespace {

constexpr char kEsc = '\x1b';

bool is_cursor_control(char c) {
    return c == '\r' || c == '\n' || c == '\b' || c == '\t';
}

// CSI finals that only move the cursor: CUU CUD CUF CUB CNL CPL CHA CUP VPA HPA HVP.
bool is_cursor_final(char c) {
    return std::string_view("ABCDEFGHd`f").find(c) != std::string_view::npos;
}

// CSI finals that erase cells: ED, EL, ECH.
bool is_erase_final(char c) {
    return c == 'J' || c == 'K' || c == 'X';
}

// The length of the CSI sequence starting at `at` (ESC [ already seen), or what is left of
// `bytes` when it is cut off.
std::size_t csi_length(std::string_view bytes, std::size_t at, char& final) {
    std::size_t i = at + 2;
    while (i < bytes.size() && (bytes[i] < 0x40 || bytes[i] > 0x7e))
        ++i;
    if (i == bytes.size()) {
        final = 0;
        return bytes.size() - at;
    }
    final = bytes[i];
    return i + 1 - at;
}

// The length of an escape sequence other than CSI: ESC, intermediates, a final byte; strings
// (OSC, DCS, APC, PM, SOS) run to BEL or ST.
std::size_t escape_length(std::string_view bytes, std::size_t at) {
    std::size_t i = at + 1;
    if (i < bytes.size() && std::string_view("]P_^X").find(bytes[i]) != std::string_view::npos) {
        for (++i; i < bytes.size(); ++i) {
            if (bytes[i] == '\a') return i + 1 - at;
            if (bytes[i] == kEsc && i + 1 < bytes.size() && bytes[i + 1] == '\\') return i + 2 - at;
        }
        return bytes.size() - at;
    }
    while (i < bytes.size() && bytes[i] >= 0x20 && bytes[i] <= 0x2f)
        ++i;
    return i < bytes.size() ? i + 1 - at : bytes.size() - at;
}

}  // namespace

OutputClasses& OutputClasses::operator+=(const OutputClasses& more) {
    text += more.text;
    cursor += more.cursor;
    sgr += more.sgr;
    erase += more.erase;
    other += more.other;
    return *this;
}

OutputClasses classify_output(std::string_view bytes) {
    OutputClasses classes;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c == kEsc && i + 1 < bytes.size() && bytes[i + 1] == '[') {
            char final = 0;
            const std::size_t n = csi_length(bytes, i, final);
            if (final == 'm') {
                classes.sgr += n;
            } else if (is_cursor_final(final)) {
                classes.cursor += n;
            } else if (is_erase_final(final)) {
                classes.erase += n;
            } else {
                classes.other += n;
            }
            i += n;
        } else if (c == kEsc) {
            const std::size_t n = escape_length(bytes, i);
            // ESC M (reverse index), ESC 7 and ESC 8 (save and restore) move the cursor.
            const bool moves =
                n == 2 && std::string_view("M78").find(bytes[i + 1]) != std::string_view::npos;
            (moves ? classes.cursor : classes.other) += n;
            i += n;
        } else if (is_cursor_control(c)) {
            ++classes.cursor;
            ++i;
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            ++classes.other;
            ++i;
        } else {
            ++classes.text;
            ++i;
        }
    }
    return classes;
}

}  // namespace bench
