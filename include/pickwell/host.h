/// @file
/// The boundary between the emulated PC and the world it runs in: a host shows the screen and
/// supplies key and mouse events. The terminal host serves a real terminal, the headless host a
/// test script.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include <pickwell/console_constants.h>
#include <pickwell/input_events.h>
#include <pickwell/video_memory.h>

#pragma GCC visibility push(default)

namespace pickwell::console {

/// A cell of the screen by 0-based column and row.
struct CellPosition {
    int col;  ///< 0-based
    int row;  ///< 0-based
    /// Whether both coordinates are equal.
    friend bool operator==(const CellPosition& a, const CellPosition& b) {
        return a.col == b.col && a.row == b.row;
    }
    /// Whether either coordinate differs.
    friend bool operator!=(const CellPosition& a, const CellPosition& b) { return !(a == b); }
};

/// What the screen shows: video memory and, while the mouse driver shows it, the pointer, which
/// a host draws with pointer_look().
struct Frame {
    const VideoMemory& video;             ///< the cells, the cursor and its shape
    std::optional<CellPosition> pointer;  ///< the mouse pointer's cell while it is shown
};

/// The DOS text pointer: the cell under it keeps its character and shows its attribute with every
/// colour bit inverted (XOR 77h), blinking as before. Every host and picture draws it so.
constexpr Cell pointer_look(Cell under) {
    return Cell{under.ch, static_cast<std::uint8_t>(under.attr ^ 0x77)};
}

/// Where a pointer at `at` is drawn on a screen of `screen`: nowhere when it lies off it, as it
/// may once a program widens the driver's range.
constexpr std::optional<CellPosition> drawn_pointer(std::optional<CellPosition> at,
                                                    ScreenSize screen) {
    if (at && at->col >= 0 && at->col < screen.cols && at->row >= 0 && at->row < screen.rows)
        return at;
    return std::nullopt;
}

/// For hosts whose programs end by returning from main without exit (a page's): ends the running
/// program as exit does, once, so its host is told through Host::program_ended.
void program_returned();

/// How long next_event() may wait for an event to arrive.
class Deadline {
  public:
    using Clock = std::chrono::steady_clock;  ///< the clock of the times

    /// Not at all: the host returns at once.
    static constexpr Deadline right_away() { return Deadline(Clock::time_point::min()); }
    /// Until the given time.
    static constexpr Deadline at(Clock::time_point when) { return Deadline(when); }
    /// Until an event arrives, however long that takes.
    static constexpr Deadline without_bound() { return Deadline(Clock::time_point::max()); }

    /// The time until which the host may wait.
    Clock::time_point when() const { return when_; }
    /// Whether the wait ends at some time (not without_bound()).
    bool bounded() const { return when_ != Clock::time_point::max(); }
    /// Whether the host may wait at all (not right_away()).
    bool waits() const { return when_ != Clock::time_point::min(); }
    /// Whether both end at the same time.
    friend bool operator==(const Deadline& a, const Deadline& b) { return a.when_ == b.when_; }
    /// Whether they end at different times.
    friend bool operator!=(const Deadline& a, const Deadline& b) { return !(a == b); }

  private:
    explicit constexpr Deadline(Clock::time_point when) : when_(when) {}
    Clock::time_point when_;
};

/// What connects the emulated PC to the world: it shows the screen and hands out key and mouse
/// events. pickwell::install_host() puts one in place.
class Host {
  public:
    virtual ~Host() = default;

    /// Whether a pointing device is there; the mouse driver reports itself installed if so.
    virtual bool has_mouse() const = 0;
    /// Called when the program is about to read input and the screen has changed since the last
    /// call: shows it.
    virtual void present(const Frame& frame) = 0;
    /// The next input event, waiting for one until `deadline` at the latest (the program has
    /// nothing to do until then); empty when none arrived by then, or as soon as another thread
    /// wakes the wait (input_wake_descriptor() in `<pickwell/input_wake.h>` becomes readable).
    virtual std::optional<InputEvent> next_event(Deadline deadline) = 0;
    /// Sounds the bell: byte 7 was written to the console.
    virtual void beep() = 0;
    /// The text mode the PC starts in (C80, C40, C4350, ... of textmode): 80x25 unless a host
    /// says otherwise (HeadlessHost for tests of other modes).
    virtual int start_mode() const { return C80; }
    /// The size in cells of what the host shows the screen on (a terminal's), if it has one:
    /// the terminal-sized screen (pickwell::console::use_terminal_screen) takes it, up to
    /// 255x255. A host whose size changes returns from next_event(), empty if need be, soon
    /// after the change.
    virtual std::optional<ScreenSize> display_size() const { return std::nullopt; }

    /// For hosts that take the program's standard output and standard error away from the
    /// terminal they draw on: starts doing so if not yet, and returns what the program wrote since
    /// the last call, which the PC writes as DOS text (PcSettings::output). What is never asked
    /// for is the host's to keep and show after the program ends.
    virtual std::string program_output() { return {}; }
    /// The program returned from main or called exit, leaving `last_screen` behind.
    virtual void program_ended(const Frame& last_screen) { (void)last_screen; }

    /// Whether the program's descriptor `fd` (0, 1 or 2) is the terminal this host draws on: the
    /// PC then connects that standard stream to the console.
    virtual bool shares_terminal(int fd) const {
        (void)fd;
        return false;
    }
    /// The program reads a line of standard input through the console (true) or is done with it
    /// (false). Meanwhile Ctrl-Z is a key, the end of file of DOS's line input, not a request to
    /// suspend.
    virtual void line_input(bool reading) { (void)reading; }
};

/// The real-time signal by which the PC's timer raises vector 08h on the program's thread while
/// the program hooks it (08h or 1Ch): a host that takes signals over leaves this one alone.
int timer_signal();

/// The host a program gets when it installs none. Exactly one definition is linked: the terminal
/// host's in programs and in the installed library, the headless host's in the tests.
std::unique_ptr<Host> make_default_host();

}  // namespace pickwell::console

#pragma GCC visibility pop
