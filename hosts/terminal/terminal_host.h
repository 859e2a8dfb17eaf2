// The host of programs run by a person: the emulated screen on the controlling terminal, and the
// terminal's keys and mouse as the PC's keyboard and mouse.
//
// It starts on the first frame or input query, not at construction: the global mouse is built
// before main and asks has_mouse(), which must not touch the terminal (and reports a mouse).
// Without a terminal, that start throws TerminalUnavailable, or for the default host ends the
// program with that one-line message and status 1. Ctrl-C ends it with status 130, Ctrl-Z
// suspends it (but for a line of standard input being read, which takes it as its end of file),
// and a terminal that goes away (hang-up, end of input) ends it with status 129, as a hang-up
// signal would; the terminal is given back first in every case. The mouse pointer appears once
// the terminal has reported where the mouse is. Ctrl-C is the key instead when the program asks
// (set_ctrl_c_ends_program), and a wake from another thread (wake_input_wait) ends a wait for
// input at once.
#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pickwell/host.h>
#include <pickwell/terminal_host.h>

#include "hosts/terminal/frame_writer.h"
#include "hosts/terminal/input_decoder.h"
#include "hosts/terminal/keyboard_probe.h"
#include "hosts/terminal/linux_alt_watcher.h"
#include "hosts/terminal/pointer_gate.h"
#include "hosts/terminal/screen_view.h"
#include "hosts/terminal/terminal_session.h"
#include "hosts/terminal/type_ahead.h"

namespace pickwell::console::terminal {

class TerminalHost : public Host {
  public:
    // What the start does when there is no terminal to run on.
    enum class WithoutTerminal {
        throw_unavailable,  // throws TerminalUnavailable to the program
        end_program,        // writes its one line to standard error and ends with status 1
    };
    explicit TerminalHost(const Options& options = {},
                          WithoutTerminal without_terminal = WithoutTerminal::throw_unavailable);
    ~TerminalHost() override;

    bool has_mouse() const override { return true; }
    void present(const Frame& frame) override;
    std::optional<InputEvent> next_event(console::Deadline deadline) override;
    void beep() override;
    // Takes standard output and standard error from the terminal (output_capture.h).
    std::string program_output() override;
    // The program's last screen goes on the main screen, then the terminal is given back.
    void program_ended(const Frame& last_screen) override;
    // Whether `fd` is the controlling terminal, as it was when first asked (the host moves fds 1
    // and 2 to a pseudo-terminal of its own later).
    bool shares_terminal(int fd) const override;
    void line_input(bool reading) override { line_input_ = reading; }
    // The terminal's size; before the host has started, as the controlling terminal has it.
    std::optional<ScreenSize> display_size() const override;

    // What the exit sequence writes on the main screen once the alternate screen is left: byte
    // blocks written in order. Unless set, the last screen when the program ended normally.
    void set_main_screen(std::vector<std::string> blocks);

    // Gives the terminal back, after everything it sent until then has been read and dropped
    // (so that none of it lands in the shell), then writes out what the program wrote meanwhile.
    // Called at exit and on an uncaught exception.
    void stop();
    // While another program runs on the terminal (terminal_lending.h): gives it back, with the
    // program's standard streams on it, when it is set up (false when it is not); then sets it
    // up again and draws everything anew.
    bool lend();
    void take_back();

  private:
    void start();
    ScreenSize screen_size() const;
    // Whether the terminal is below the floor of a view: it shows the notice and keeps the input.
    bool input_held() const;
    void hold(const InputEvent& event);
    std::optional<InputEvent> take_event();
    void draw_due_pointer();
    int wait_timeout_ms(console::Deadline deadline) const;
    void note_due() const;
    bool pump(int timeout_ms);
    // Reads what the terminal sent; whether that was all of it (the read did not fill up).
    bool read_terminal(Clock::time_point now);
    void handle(const DecodedInput& input);
    void handle_signals();
    void switch_on(KeyboardProtocol protocol);
    void set_up_again();
    void redraw();
    // Shows the screen `image`, or the part of it in view, or the notice.
    void show(const ScreenImage& image);
    [[noreturn]] void end(int status);

    Options options_;
    WithoutTerminal without_terminal_;
    std::unique_ptr<TerminalSession> session_;
    std::optional<FrameWriter> writer_;
    InputDecoder decoder_;
    KeyboardProbe probe_;
    std::optional<LinuxAltWatcher> alt_watcher_;
    std::optional<TerminalSize> size_;
    std::optional<ScreenImage> latest_;
    ScreenView view_;
    ScreenImage in_view_;
    bool notice_shown_ = false;
    PointerGate pointer_;
    TypeAhead events_;
    // When the terminal was last looked at. What arrives after a look waits at most this long
    // for a program that never lets the host wait.
    static constexpr std::chrono::microseconds kLookInterval{1000};
    Clock::time_point last_look_{};
    bool overflowed_ = false;  // events were dropped since the last beep
    bool resized_ = false;     // the terminal's size changed since next_event last returned
    std::vector<DecodedInput> decoded_;
    std::vector<std::string> main_screen_;
    bool utf8_ = false;
    bool stopped_ = false;
    bool line_input_ = false;
    mutable std::array<std::optional<bool>, 3> shares_terminal_;
};

}  // namespace pickwell::console::terminal
