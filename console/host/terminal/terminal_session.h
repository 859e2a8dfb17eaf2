// The controlling terminal set up for the emulated screen: raw mode and the modes the host needs,
// each registered with how to switch it off, and given back through the terminal restorer on
// every way out (return from main, exit(), an uncaught exception, a signal).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "console/host/terminal/controlling_tty.h"
#include "console/host/terminal/frame_writer.h"
#include "console/host/terminal/signal_handlers.h"
#include "console/host/terminal/terminal_modes.h"

namespace pickwell::console::terminal {

class TerminalSession {
  public:
    // Opens the controlling terminal; empty with the reason in `why` when there is none.
    static std::unique_ptr<TerminalSession> open(std::string& why);
    ~TerminalSession();

    ControllingTty& tty() { return *tty_; }
    SignalHandlers& signals() { return signals_; }
    bool linux_console() const { return linux_console_; }
    const CursorShapeCodes& cursor_codes() const {
        return linux_console_ ? kLinuxCursorCodes : kXtermCursorCodes;
    }

    // Raw mode and every mode of the screen, then `queries`, in one write.
    void start(std::string_view queries);
    // Switches one more mode on, to be switched off with the others.
    void enable(TerminalMode mode);
    // Whether the terminal is set up (not given back by a signal or by finish()).
    bool active() const;
    // Sets the terminal up again after it was given back for a stop (SIGTSTP).
    void resume();
    // Gives the terminal back. Does nothing when it already is.
    void finish();

  private:
    TerminalSession(std::unique_ptr<ControllingTty> tty, bool linux_console);
    void arm_restorer();

    std::unique_ptr<ControllingTty> tty_;
    bool linux_console_;
    SignalHandlers signals_;
    ModeList modes_;
};

}  // namespace pickwell::console::terminal
