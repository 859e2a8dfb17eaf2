// The controlling terminal set up for the emulated screen: raw mode and the modes the host needs,
// each registered with how to switch it off, and given back through the terminal restorer on
// every way out (return from main, exit(), an uncaught exception, a signal). The restorer is
// armed before anything is changed, so a signal at any point of the set-up finds it ready.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "hosts/terminal/controlling_tty.h"
#include "hosts/terminal/frame_writer.h"
#include "hosts/terminal/signal_handlers.h"
#include "hosts/terminal/terminal_modes.h"

namespace pickwell::console::terminal {

class TerminalSession {
  public:
    // Opens the controlling terminal; empty with the reason in `why` when there is none.
    static std::unique_ptr<TerminalSession> open(std::string& why);
    ~TerminalSession();

    // The steps of start() and resume(), each reported to the step hook once it is done.
    enum class SetUpStep { begun, armed, raw_mode, screen_modes };
    // For tests: a function run after each step, which may raise a signal there.
    using StepHook = void (*)(SetUpStep);
    static void set_step_hook(StepHook hook);

    ControllingTty& tty() { return *tty_; }
    SignalHandlers& signals() { return signals_; }
    bool linux_console() const { return linux_console_; }
    const CursorShapeCodes& cursor_codes() const {
        return linux_console_ ? kLinuxCursorCodes : kXtermCursorCodes;
    }

    // Raw mode, then `queries`, the alternate screen and every mode of the screen.
    void start(std::string_view queries);
    // Switches one more mode on, to be switched off with the others.
    void enable(TerminalMode mode);
    // Writes `bytes` while the terminal is set up; false when it was given back first, and then
    // what was not written yet never is.
    bool write(std::string_view bytes);
    // Whether the terminal is set up (not given back by a signal or by finish()).
    bool active() const;
    // Sets the terminal up again after it was given back for a stop (SIGTSTP).
    void resume();
    // The terminal reports `size`: a text area asked for at set-up is given back at the end
    // only once the terminal has taken it and as long as nobody resized it since.
    void size_changed(std::optional<TerminalSize> size);
    // The cursor style the terminal reported (DECSCUSR's number), and that a frame has set the
    // cursor's shape: the end puts back the style reported or, failing that, the terminal's
    // default, and only once a shape was set.
    void cursor_style_found(int style);
    void cursor_shape_set();
    // What puts the terminal's own cursor shape back: the style reported, else the default.
    std::string own_shape_code() const;
    // Gives the terminal back, writing `main_screen` on the main screen once the alternate one
    // is left. Does nothing when it already is.
    void finish(std::span<const std::string> main_screen = {});

  private:
    TerminalSession(std::unique_ptr<ControllingTty> tty, bool linux_console);
    void set_up(std::string_view bytes);
    std::string leave_screen() const;
    void update_restorer();
    // Replaces `current` in the list by a mode that puts `off` back (none when empty).
    void put_back(std::optional<TerminalMode>& current, std::string off);
    void put_shape_back();

    std::unique_ptr<ControllingTty> tty_;
    bool linux_console_;
    SignalHandlers signals_;
    ModeList modes_;
    // The size the terminal had when it was asked for 80x25, and the mode that gives it back
    // once the terminal has taken the request.
    std::optional<TerminalSize> asked_from_;
    std::optional<TerminalMode> size_back_;
    std::optional<int> found_style_;
    bool shape_set_ = false;
    std::optional<TerminalMode> shape_back_;
};

}  // namespace pickwell::console::terminal
