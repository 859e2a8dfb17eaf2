/*
 * Settles on a keyboard protocol from the terminal's replies, fed one at a time to take(). Replies
 * count only until Device Attributes arrives and clears `awaiting_`. At most one protocol is
 * returned: kitty as soon as its flags arrive, win32-input-mode only at that end. The readers for
 * metaSendsEscape and the cursor style depend on `awaiting_` too, but change nothing.
 */
#include "hosts/terminal/keyboard_probe.h"

namespace pickwell::console::terminal {
namespace {

constexpr int kWin32InputMode = 9001;
constexpr int kMetaSendsEscapeMode = 1036;
constexpr int kReset = 2;
// DECRPM states: 1 set, 2 reset, 3 permanently set, 4 permanently reset; 0 not recognised.
bool recognised(int state) {
    // States 3 and 4 count as no, since such a mode cannot be switched.
    return state == 1 || state == 2;
}

}  // namespace

std::string KeyboardProbe::queries() {
    // Device Attributes must stay last: its answer closes the probe, and later replies are
    // ignored.
    return "\x1b[?u\x1b[?9001$p\x1b[?1036$p\x1bP$q q\x1b\\\x1b[c";
}

KeyboardProbe KeyboardProbe::settled() {
    KeyboardProbe probe;
    probe.awaiting_ = false;
    probe.decided_ = true;
    return probe;
}

bool KeyboardProbe::meta_sends_escape_off(const TerminalReply& reply) const {
    return awaiting_ && reply.kind == TerminalReply::Kind::mode_report &&
           reply.value == kMetaSendsEscapeMode && reply.detail == kReset;
}

std::optional<int> KeyboardProbe::cursor_style(const TerminalReply& reply) const {
    if (!awaiting_ || reply.kind != TerminalReply::Kind::cursor_style) return std::nullopt;
    return reply.value;
}

std::optional<KeyboardProtocol> KeyboardProbe::take(const TerminalReply& reply) {
    using Kind = TerminalReply::Kind;
    switch (reply.kind) {
        case Kind::kitty_keyboard_flags:
            if (!awaiting_ || decided_) return std::nullopt;
            decided_ = true;
            return KeyboardProtocol::kitty;
        case Kind::mode_report:
            if (awaiting_ && reply.value == kWin32InputMode) {
                // Only noted here, so that a kitty reply before Device Attributes still takes
                // precedence.
                knows_win32_input_ = recognised(reply.detail);
            }
            return std::nullopt;
        case Kind::device_attributes:
            if (!awaiting_) return std::nullopt;
            awaiting_ = false;
            if (decided_ || !knows_win32_input_) return std::nullopt;
            decided_ = true;
            return KeyboardProtocol::win32_input;
        default:
            return std::nullopt;
    }
}

}  // namespace pickwell::console::terminal
