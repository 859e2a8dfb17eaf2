// The parameter string of a control sequence ("1;5:3;97" in CSI 1;5:3;97 u), read as numbers.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace pickwell::console::terminal {

// Up to kFields fields separated by ';', each of up to kSubs values separated by ':'. Absent
// values are -1; excess ones are ignored; numbers saturate at kMaxNumber.
class CsiParams {
  public:
    static constexpr std::size_t kFields = 8, kSubs = 4;
    static constexpr int kMaxNumber = 1'000'000;

    // Nothing when `text` holds anything but digits, ';' and ':'.
    static std::optional<CsiParams> parse(std::string_view text);

    std::size_t count() const { return count_; }
    int get(std::size_t field, int fallback, std::size_t sub = 0) const {
        if (field >= kFields || sub >= kSubs || values_[field][sub] < 0) return fallback;
        return values_[field][sub];
    }

  private:
    CsiParams();
    std::array<std::array<int, kSubs>, kFields> values_;
    std::size_t count_ = 0;
};

}  // namespace pickwell::console::terminal
