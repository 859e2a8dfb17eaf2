/// @file
/// A host without a terminal, for tests and for pictures: input comes from a script of events and
/// checkpoints, and the screen is read straight from video memory.
#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <variant>
#include <vector>

#include <pickwell/console_constants.h>
#include <pickwell/host.h>
#include <pickwell/speaker.h>

#pragma GCC visibility push(default)

namespace pickwell::console {

/// Thrown when the program waits for input and the script has nothing left to give: a test that
/// would otherwise hang fails with this message.
class ScriptExhausted : public std::runtime_error {
  public:
    ScriptExhausted()
        : std::runtime_error("the script ran out while the program waits for input") {}
};

/// A speaker for tests, put in with set_speaker(): records each tone that sound() and nosound()
/// give it, 0 for silence, in a list the test keeps.
class RecordingSpeaker : public Speaker {
  public:
    /// Records into `tones`, which must outlive the speaker.
    explicit RecordingSpeaker(std::vector<unsigned>& tones) : tones_(tones) {}
    /// Appends `hz`.
    void tone(unsigned hz) override { tones_.push_back(hz); }

  private:
    std::vector<unsigned>& tones_;
};

/// A host whose input is a script, for tests: key and mouse events handed out one per input
/// query of the program, and checkpoints that run when the program waits for input. Install it
/// with pickwell::install_host() before the first menu is used.
class HeadlessHost : public Host {
  public:
    /// A check of the screen or of the program's state, run when the program waits.
    using Checkpoint = std::function<void()>;
    /// Called when the program waits and the script is empty; it may add more steps.
    using IdleHandler = std::function<void(HeadlessHost&)>;

    /// A host with a mouse (the INT 33h driver installed) or without one, on which the PC starts
    /// in text mode `mode` (textmode's C80, C40, C4350, ...).
    explicit HeadlessHost(bool mouse = true, int mode = C80) : mouse_(mouse), mode_(mode) {}

    /// Events are handed out one per input query, in order, as soon as the program asks.
    HeadlessHost& push(const InputEvent& event);
    /// Adds the events, in order, as push(const InputEvent&) does.
    HeadlessHost& push(const std::vector<InputEvent>& events);
    /// Runs once the program has taken every event before it and waits for more.
    HeadlessHost& checkpoint(Checkpoint check);
    /// Sets the idle handler.
    void on_idle(IdleHandler handler) { on_idle_ = std::move(handler); }
    /// Whether an idle handler is set.
    bool has_idle_handler() const { return static_cast<bool>(on_idle_); }

    /// Whether every step of the script has been taken.
    bool script_empty() const { return steps_.empty(); }
    /// Whether nothing is left that the program was meant to see: no checkpoint, no key press and
    /// no mouse event with a button held (the releases that end the last strokes may remain).
    bool script_finished() const;
    int frames() const { return frames_; }  ///< how many frames were presented
    int beeps() const { return beeps_; }    ///< how many times the bell sounded

    bool has_mouse() const override { return mouse_; }
    int start_mode() const override { return mode_; }
    /// The size of the display, as a terminal's would be, for the terminal-sized screen: none
    /// unless set, which keeps that screen 80x25.
    std::optional<ScreenSize> display_size() const override { return display_; }
    /// Gives the display a size, or a new one, as a terminal resized by its user (the PC takes it
    /// at the program's next input query).
    void set_display_size(ScreenSize size) { display_ = size; }
    void present(const Frame&) override { ++frames_; }
    /// Hands out the next event; a query that may wait runs the checkpoints before it, then the
    /// idle handler when the script is empty. When nothing is left, a bounded wait sleeps until
    /// its deadline or a wake from another thread, and an unbounded one ends at a wake already
    /// there or throws ScriptExhausted.
    std::optional<InputEvent> next_event(Deadline deadline) override;
    /// Counts the bell.
    void beep() override { ++beeps_; }

    /// Whether the program's standard streams count as the terminal the screen is on, so that
    /// the PC connects them to the console (Host::shares_terminal); they do not unless set.
    void share_terminal(bool shares) { shares_terminal_ = shares; }
    /// Descriptors 0, 1 and 2 once share_terminal(true) was called.
    bool shares_terminal(int fd) const override { return shares_terminal_ && fd >= 0 && fd <= 2; }
    /// Whether a line of standard input is being read now (Host::line_input).
    bool reading_line() const { return reading_line_; }
    /// Notes whether a line is being read.
    void line_input(bool reading) override { reading_line_ = reading; }

  private:
    bool mouse_;
    bool shares_terminal_ = false;
    bool reading_line_ = false;
    int mode_;
    std::optional<ScreenSize> display_;
    std::deque<std::variant<InputEvent, Checkpoint>> steps_;
    IdleHandler on_idle_;
    int frames_ = 0;
    int beeps_ = 0;
};

/// Key strokes as the keyboard sends them (each a make and a break) for scripts.
namespace keys {
/// Each character as its key on the US layout; characters that no key types (code page 437
/// letters such as 130) come as a make and break carrying the character alone.
std::vector<InputEvent> text(std::string_view characters);
/// UTF-8 `characters` typed one after the other: one that code page 437 has as the character
/// that the screen shows for it, typed as text() types it; any other (CJK, an emoji, a
/// combining mark, a glyph whose byte is a control code such as ☺) as a make and break with the
/// character in KeyEvent::text, which reaches the modern layer's event loop on a screen that is
/// not a DOS mode and types nothing elsewhere. Throws std::invalid_argument for malformed UTF-8
/// and for the control characters U+007F to U+009F.
std::vector<InputEvent> utf8_text(std::string_view characters);
/// A key with a modifier combination, as bios_code() translates it.
std::vector<InputEvent> stroke(std::uint8_t scan, bool shift = false, bool ctrl = false,
                               bool alt = false);
std::vector<InputEvent> enter();  ///< the Enter key
std::vector<InputEvent> esc();    ///< the Esc key
std::vector<InputEvent> up();     ///< the Up arrow
std::vector<InputEvent> down();   ///< the Down arrow
std::vector<InputEvent> left();   ///< the Left arrow
std::vector<InputEvent> right();  ///< the Right arrow
/// ALT pressed and released alone; `repeats` auto-repeated makes while it is held.
std::vector<InputEvent> alt_tap(int repeats = 0);
/// `c` typed while ALT is held: ALT make, the key, ALT break.
std::vector<InputEvent> alt_with(char c);
}  // namespace keys

/// Mouse events at a text cell (1-based column and row), for scripts.
namespace clicks {
/// A press and release of `button` (0 left, 1 right) at the cell.
std::vector<InputEvent> at(int col, int row, int button = 0);
/// The pointer moved to the cell with no button held.
InputEvent move_to(int col, int row);
}  // namespace clicks

}  // namespace pickwell::console

#pragma GCC visibility pop
