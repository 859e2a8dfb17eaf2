// Finds out at start which keyboard protocol the terminal speaks, without waiting for it: the
// queries go out with the set-up, and the answers are taken as they arrive. A terminal answers
// the Device Attributes request last, in order; a terminal that speaks the kitty keyboard
// protocol answers its query before that, and one that knows win32-input-mode reports the mode
// as known (DECRQM). A terminal that answers nothing leaves the legacy encodings in use.
//
// It also asks for xterm's metaSendsEscape (mode 1036), which the host switches on only where
// the terminal reports it off, and for the cursor style (DECRQSS for DECSCUSR), so that both
// can be put back as they were found.
#pragma once

#include <optional>
#include <string>

#include "hosts/terminal/input_decoder.h"

namespace pickwell::console::terminal {

enum class KeyboardProtocol { kitty, win32_input };

class KeyboardProbe {
  public:
    // The queries: the kitty flags, the states of modes 9001 and 1036, the cursor style, then
    // Device Attributes.
    static std::string queries();
    // A probe for a terminal that is not asked: it awaits nothing and switches nothing on.
    static KeyboardProbe settled();

    // Takes a reply of the terminal; returns the protocol to switch on when the reply settles it.
    std::optional<KeyboardProtocol> take(const TerminalReply& reply);
    // Whether `reply` reports metaSendsEscape off, in answer to the query.
    bool meta_sends_escape_off(const TerminalReply& reply) const;
    // The cursor style `reply` reports in answer to the query.
    std::optional<int> cursor_style(const TerminalReply& reply) const;
    // Whether a Device Attributes answer is still to come.
    bool awaiting_answer() const { return awaiting_; }

  private:
    bool awaiting_ = true;
    bool decided_ = false;
    bool knows_win32_input_ = false;
};

}  // namespace pickwell::console::terminal
