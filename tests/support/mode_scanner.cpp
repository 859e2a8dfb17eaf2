#include "tests/support/mode_scanner.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace testing_support {
namespace {

constexpr char kEsc = '\x1b';
// Longer parameter strings are no sequence a terminal host sends; dropping them bounds memory.
constexpr std::size_t kMaxParameters = 64;

// The numbers of "1049;1006", missing ones as `fallback`.
std::vector<int> numbers(std::string_view text, int fallback) {
    std::vector<int> result;
    while (true) {
        const auto end = text.find(';');
        const std::string_view field = text.substr(0, end);
        int value = fallback;
        std::from_chars(field.data(), field.data() + field.size(), value);
        result.push_back(value);
        if (end == std::string_view::npos) return result;
        text.remove_prefix(end + 1);
    }
}

}  // namespace

void ModeScanner::feed(std::string_view bytes) {
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        switch (state_) {
            case State::ground:
                if (byte == kEsc) state_ = State::escape;
                break;
            case State::escape:
                state_ = byte == '[' ? State::csi : byte == kEsc ? State::escape : State::ground;
                parameters_.clear();
                break;
            case State::csi:
                if (b >= 0x20 && b <= 0x3f) {
                    if (parameters_.size() < kMaxParameters) parameters_ += byte;
                } else if (b >= 0x40 && b <= 0x7e) {
                    dispatch(byte);
                    state_ = State::ground;
                } else if (byte == kEsc) {
                    state_ = State::escape;
                }
                break;
        }
    }
}

void ModeScanner::dispatch(char final_byte) {
    if (parameters_.empty()) return;
    const char leader = parameters_.front();
    const std::string_view rest = std::string_view(parameters_).substr(1);
    if (leader == '?' && (final_byte == 'h' || final_byte == 'l')) {
        for (const int mode : numbers(rest, 0))
            private_modes_[mode] = final_byte == 'h';
    } else if (leader == '>' && final_byte == 'u') {
        ++kitty_depth_;
    } else if (leader == '<' && final_byte == 'u') {
        kitty_depth_ = std::max(0, kitty_depth_ - std::max(1, numbers(rest, 1).front()));
    } else if (leader == '>' && (final_byte == 'm' || final_byte == 'n')) {
        const std::vector<int> values = numbers(rest, 0);
        if (values.front() == 4) {
            modify_other_keys_ = final_byte == 'm' && values.size() > 1 ? values[1] : 0;
        }
    }
}

std::vector<int> ModeScanner::changed_private_modes() const {
    std::vector<int> changed;
    for (const auto& [mode, set] : private_modes_) {
        const bool set_by_default = mode == 7 || mode == 25;
        if (set != set_by_default) changed.push_back(mode);
    }
    return changed;
}

std::optional<bool> ModeScanner::private_mode(int mode) const {
    const auto found = private_modes_.find(mode);
    if (found == private_modes_.end()) return std::nullopt;
    return found->second;
}

}  // namespace testing_support
