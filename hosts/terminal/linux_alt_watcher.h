// ALT pressed alone on the Linux console, which sends no bytes for it: the host reads the
// console's shift state while it waits and turns changes of the ALT bits into ALT make and
// break events.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <pickwell/input_events.h>

namespace pickwell::console::terminal {

// The Linux console's shift state (TIOCLINUX, subcode 6) on `fd`; empty when `fd` is not a
// Linux virtual console.
std::optional<std::uint8_t> linux_console_shift_state(int fd);

class LinuxAltWatcher {
  public:
    using ShiftStateSource = std::function<std::optional<std::uint8_t>()>;
    // How often the shift state is read while the program waits.
    static constexpr std::chrono::milliseconds kInterval{40};

    explicit LinuxAltWatcher(ShiftStateSource source) : source_(std::move(source)) {}

    // Reads the shift state and appends a make or break of the left ALT (bit 3, KG_ALT) and of
    // the right ALT (bit 1, KG_ALTGR) for each that changed since the last read.
    void sample(std::vector<KeyEvent>& out);

  private:
    ShiftStateSource source_;
    std::uint8_t last_ = 0;
};

}  // namespace pickwell::console::terminal
