/*
 * Turns a byte stream into text whose control characters are visible: tabs and newlines pass,
 * other controls become caret notation, and malformed UTF-8 becomes U+FFFD. Each byte goes through
 * take(), which hands multibyte characters to take_utf8(). A carriage return or a partial
 * character is held across feed() calls, so finish() must follow the last one to write it out.
 */
#include "hosts/terminal/kept_text.h"

namespace pickwell::console::terminal {
namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::uint8_t kEscape = 0x1B;
constexpr std::uint8_t kDelete = 0x7F;

}  // namespace

void KeptText::feed(const char* bytes, std::size_t n) noexcept {
    for (std::size_t i = 0; i < n; ++i)
        take(static_cast<std::uint8_t>(bytes[i]));
}

std::size_t KeptText::finish() noexcept {
    flush_pending();
    if (carriage_return_) control('\r');
    carriage_return_ = false;
    return length_;
}

void KeptText::replacement() noexcept {
    // The bound leaves out the literal's terminating NUL, so three bytes are written.
    for (std::size_t i = 0; i + 1 < sizeof kReplacement; ++i)
        put(kReplacement[i]);
}

// A character cut short is one invalid sequence.
void KeptText::flush_pending() noexcept {
    if (pending_length_ > 0) replacement();
    pending_length_ = 0;
}

// For example, 0x03 gives ^C, and 0x9B gives ^[ followed by 0x5B, that is ^[[.
void KeptText::control(std::uint8_t code) noexcept {
    if (code >= 0x80) {
        // C1: the 7-bit form, ESC and a letter.
        control(kEscape);
        put(static_cast<char>(code - 0x40));
        return;
    }
    put('^');
    put(code == kDelete ? '?' : static_cast<char>(code + 0x40));
}

void KeptText::take(std::uint8_t byte) noexcept {
    // A carriage return waits for the next byte: before a newline it is dropped, otherwise it
    // shows as ^M.
    if (carriage_return_) {
        carriage_return_ = false;
        if (byte != '\n') control('\r');
    }
    if (pending_length_ > 0) {
        take_utf8(byte);
        return;
    }
    if (byte == '\n' || byte == '\t') {
        if (byte == '\n' && crlf_) put('\r');
        put(static_cast<char>(byte));
    } else if (byte == '\r') {
        carriage_return_ = true;
    } else if (byte < 0x20 || byte == kDelete) {
        control(byte);
    } else if (byte < 0x80) {
        put(static_cast<char>(byte));
    } else if (!utf8_) {
        // An 8-bit character set: 0x80-0x9F are its C1 controls.
        if (byte < 0xA0) {
            control(byte);
        } else {
            put(static_cast<char>(byte));
        }
    } else {
        take_utf8(byte);
    }
}

void KeptText::take_utf8(std::uint8_t byte) noexcept {
    if (pending_length_ == 0) {
        second_low_ = 0x80;
        second_high_ = 0xBF;
        if (byte >= 0xC2 && byte <= 0xDF) {
            expected_ = 2;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            expected_ = 3;
            // The narrowed second-byte ranges reject overlong forms (E0, F0), surrogates (ED) and
            // values above U+10FFFF (F4).
            if (byte == 0xE0) second_low_ = 0xA0;
            if (byte == 0xED) second_high_ = 0x9F;
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            expected_ = 4;
            if (byte == 0xF0) second_low_ = 0x90;
            if (byte == 0xF4) second_high_ = 0x8F;
        } else {
            replacement();
            return;
        }
        pending_[pending_length_++] = byte;
        return;
    }
    const std::uint8_t low = pending_length_ == 1 ? second_low_ : 0x80;
    const std::uint8_t high = pending_length_ == 1 ? second_high_ : 0xBF;
    if (byte < low || byte > high) {
        // Flushing first empties the pending state, so take() treats the byte as a fresh start: E2
        // 82 41 gives one U+FFFD, then A.
        flush_pending();
        take(byte);
        return;
    }
    pending_[pending_length_++] = byte;
    if (pending_length_ < expected_) return;
    pending_length_ = 0;
    // U+0080-U+009F are the C1 controls.
    if (expected_ == 2 && pending_[0] == 0xC2 && pending_[1] < 0xA0) {
        control(pending_[1]);
        return;
    }
    for (int i = 0; i < expected_; ++i)
        put(static_cast<char>(pending_[i]));
}

}  // namespace pickwell::console::terminal
