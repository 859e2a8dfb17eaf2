// Terminal modes as pairs of byte strings that switch them on and off, and the list of those in
// force, which switches them off again in reverse order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hosts/terminal/frame_writer.h"
#include "hosts/terminal/size_notice.h"

namespace pickwell::console::terminal {

struct TerminalMode {
    std::string on;
    std::string off;
    // Kept by the terminal for each screen apart (kitty's stack of keyboard flags): switched off
    // on the alternate screen, before it is left.
    bool per_screen = false;
    friend bool operator==(const TerminalMode&, const TerminalMode&) = default;
};

namespace modes {
// The alternate screen, which leaves the user's own screen as it was.
TerminalMode alternate_screen();
// Autowrap off: writing the last column never scrolls the screen.
TerminalMode no_autowrap();
// The frame writer sets the cursor's visibility and the attributes as frames need them; these
// give the user's own back. Its shape is put back apart (see TerminalSession).
TerminalMode cursor_visibility();
TerminalMode attributes();
// One of the mouse tracking modes 1000 (buttons), 1002 (drag), 1003 (all motion) or 1006 (SGR
// reports). Each is switched by itself, since terminals that lack one ignore a combined request.
TerminalMode mouse(int mode);
// xterm: ALT+key as ESC and the key (metaSendsEscape; switched on only where the terminal
// reports it off), and modified keys reported distinctly (modifyOtherKeys 1; "CSI > 4 m"
// restores the user's setting).
TerminalMode meta_sends_escape();
TerminalMode modify_other_keys();
// The kitty keyboard protocol with the given flags pushed on the terminal's stack of flags.
TerminalMode kitty_keyboard(int flags);
TerminalMode win32_input();
// The request for a text area of `size`.
std::string text_area(TerminalSize size);
}  // namespace modes

class ModeList {
  public:
    // Records `mode` and returns the bytes that switch it on.
    std::string enable(TerminalMode mode);
    // The bytes that switch every recorded mode on again, in the order they were enabled.
    std::string enable_all() const;
    // Forgets `mode` (the first one equal to it) without switching it off.
    void remove(const TerminalMode& mode);
    // The bytes that switch every recorded mode off, the last enabled first: those kept per
    // screen, or the others.
    std::string disable_all(bool per_screen) const;

  private:
    std::vector<TerminalMode> modes_;
};

// Switches on, in `modes`, what the emulated screen needs of a terminal besides the alternate
// screen, and returns the bytes that do it. The Linux console gets no xterm keyboard options: it
// sends ESC and the key for ALT+key by itself.
std::string enable_screen_modes(ModeList& modes, bool linux_console);

}  // namespace pickwell::console::terminal
