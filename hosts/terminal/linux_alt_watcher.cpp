/*
 * Compares successive readings of the console's shift state and reports changes of the two ALT
 * bits as key events. The first sample is compared with 0, so an ALT already held gives a make.
 */
#include "hosts/terminal/linux_alt_watcher.h"

#include <sys/ioctl.h>

#include <pickwell/scan_codes.h>

namespace pickwell::console::terminal {
namespace {

constexpr std::uint8_t kLeftAltBit = 1 << 3;
constexpr std::uint8_t kRightAltBit = 1 << 1;
constexpr unsigned char kGetShiftState = 6;

}  // namespace

std::optional<std::uint8_t> linux_console_shift_state(int fd) {
    // The kernel reads the subcode from this byte and writes the state back into it.
    unsigned char arg = kGetShiftState;
    if (::ioctl(fd, TIOCLINUX, &arg) != 0) return std::nullopt;
    return arg;
}

void LinuxAltWatcher::sample(std::vector<KeyEvent>& out) {
    const std::optional<std::uint8_t> state = source_();
    // A failed read leaves `last_` alone, so the next good one is compared with the last known
    // state.
    if (!state) return;
    const auto changed = static_cast<std::uint8_t>(*state ^ last_);
    for (const std::uint8_t bit : {kLeftAltBit, kRightAltBit}) {
        if ((changed & bit) == 0) continue;
        out.push_back(KeyEvent{.scan = scan::kAlt,
                               .released = (*state & bit) == 0,
                               .extended = bit == kRightAltBit,
                               .code = 0});
    }
    last_ = *state;
}

}  // namespace pickwell::console::terminal
