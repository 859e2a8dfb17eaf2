#include "console/key_bytes.h"

#include <utility>

namespace pickwell::console {

bool KeyBytes::waiting() const {
    return pushed_back_.has_value() || pending_scan_.has_value() || keyboard_.peek().has_value();
}

std::optional<int> KeyBytes::take() {
    if (pushed_back_) return std::exchange(pushed_back_, std::nullopt);
    if (pending_scan_) return std::exchange(pending_scan_, std::nullopt);
    const std::optional<std::uint16_t> code = keyboard_.pop();
    if (!code) return std::nullopt;
    const auto ch = static_cast<std::uint8_t>(*code & 0xFF);
    const auto scan = static_cast<std::uint8_t>(*code >> 8);
    // Keys without a character (arrows, function keys, ALT combinations) come as 0, then the
    // scan code. The grey keys of enhanced keyboards mark theirs with E0h; a character that came
    // without a key (scan code 0) is that character, E0h included.
    if (ch == 0 || (ch == 0xE0 && scan != 0)) {
        pending_scan_ = scan;
        return 0;
    }
    return ch;
}

std::optional<char32_t> KeyBytes::take_text() {
    if (pushed_back_ || pending_scan_) return std::nullopt;
    return keyboard_.pop_text();
}

int KeyBytes::unget(int c) {
    if (pushed_back_) return -1;
    pushed_back_ = c & 0xFF;
    return *pushed_back_;
}

}  // namespace pickwell::console
