// Follows the modes a program sets with control sequences that libvterm interprets without
// telling (mouse report format, autowrap, cursor key mode...) or does not know (the kitty
// keyboard protocol's flag stack), so tests can check every one of them was undone.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

class ModeScanner {
  public:
    // Sequences may be split across calls.
    void feed(std::string_view bytes);

    // The last state a program gave DEC private mode `mode` (CSI ? mode h / l), if any.
    std::optional<bool> private_mode(int mode) const;
    // The private modes whose last state differs from a fresh terminal's (where only autowrap,
    // 7, and the visible cursor, 25, are set), in ascending order.
    std::vector<int> changed_private_modes() const;
    // Pushes minus pops of the kitty keyboard protocol's stack (CSI > flags u, CSI < n u).
    int kitty_keyboard_depth() const { return kitty_depth_; }
    // xterm's modifyOtherKeys level (CSI > 4 ; level m; CSI > 4 m or CSI > 4 n reset it).
    int modify_other_keys() const { return modify_other_keys_; }

  private:
    void dispatch(char final_byte);

    enum class State { ground, escape, csi };
    State state_ = State::ground;
    std::string parameters_;  // the parameter and intermediate bytes of the CSI being read
    std::map<int, bool> private_modes_;
    int kitty_depth_ = 0;
    int modify_other_keys_ = 0;
};

}  // namespace testing_support
