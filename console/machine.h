// The emulated PC: video memory and the text console over it, the keyboard with its interrupt
// vector and BIOS, the mouse driver, and the host that shows the screen and supplies events.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string_view>

#include <pickwell/host.h>
#include <pickwell/pc_settings.h>
#include <pickwell/registers.h>
#include <pickwell/video_memory.h>

#include "console/keyboard_bios.h"
#include "console/mouse_driver.h"
#include "console/text_console.h"

namespace pickwell::console {

class Machine {
  public:
    explicit Machine(std::unique_ptr<Host> host);
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    Host& host() { return *host_; }
    VideoMemory& video() { return video_; }
    TextConsole& text() { return text_; }
    KeyboardBios& keyboard() { return keyboard_; }
    MouseDriver& mouse_driver() { return mouse_driver_; }

    // How long an input query may wait for the host.
    enum class Wait {
        when_idle,    // only while the program is idle (see IdleSleep) and nothing is pending
        until_event,  // until an event arrives (a blocking read)
        not_at_all,   // the query has its answer already (a press counter that is not zero)
    };
    // One input query of the program: shows what changed, then takes at most one event from the
    // host and applies it. Queries made while an event is being applied (by a keyboard hook or
    // a mouse event handler) do not poll again.
    void poll(Wait wait);

    // A program read one of the PC's clocks (the BIOS tick count, the time of day): it is
    // waiting for a time, not for input, so its next query must not sleep.
    void note_clock_read() { clock_read_ = true; }

    // The CPU time the calling thread has used. The machine reads it at every input query: a
    // program that used more than kComputingCpu since its previous query is computing. One pass
    // of a loop that only asks for input costs a few microseconds, the query included.
    using CpuClock = std::chrono::nanoseconds (*)();
    static constexpr std::chrono::microseconds kComputingCpu{50};
    // A program is taken to wait for input, not to compute, once it has made this many bare
    // queries in a row (each after an empty one, with nothing drawn, no clock read and no
    // computing in between): a loop that computes between its queries makes a few at most
    // before it works again, one that only waits makes them for ever.
    static constexpr int kBareQueriesBeforeSleep = 4;
    // For tests: replaces the thread CPU clock.
    void set_cpu_clock(CpuClock clock);
    // For tests: replaces the clock that idle sleeps are timed by.
    using WallClock = Deadline::Clock::time_point (*)();
    void set_wall_clock(WallClock clock) { wall_clock_ = clock; }

    // Writes `bytes` as DOS text output: at the cursor, in the current attribute, '\n' as CR LF.
    void write_dos_text(std::string_view bytes);
    // Writes what the program put on its standard streams since the last call, when they are
    // the console's DOS text output.
    void take_program_output();
    // The program returned from main or called exit: the host gets what is left on the screen.
    void end_of_program();
    // Applies an event: a key event raises vector 9, a mouse event goes to the driver. A key that
    // would not fit into the full type-ahead buffer, and every event after it, waits here until
    // there is room.
    void deliver(const InputEvent& event);

    bool key_waiting() const;
    int read_key_byte();
    int unget_key_byte(int c);

    // The key event that vector 9 is being raised for, as the keyboard controller latches it.
    const KeyEvent& latched_key() const { return latched_key_; }

    interrupt_handler vector(int intno) const;
    void set_vector(int intno, interrupt_handler handler);
    void interrupt(int intno, const REGS& in, REGS& out, const SREGS& segs);

  private:
    struct ScreenStamp {
        std::uint64_t generation;
        std::optional<CellPosition> pointer;
        friend bool operator==(const ScreenStamp&, const ScreenStamp&) = default;
    };
    ScreenStamp stamp() const;
    // Shows the screen if it differs from what was shown last; returns what is on it now.
    ScreenStamp present_if_changed();
    bool deliver_held();
    void poll_host(Wait wait, bool worked);
    Deadline idle_deadline() const;
    void apply(const InputEvent& event);
    void video_bios(const REGS& in, REGS& out);
    void keyboard_bios(const REGS& in, REGS& out);

    std::unique_ptr<Host> host_;
    VideoMemory video_;
    TextConsole text_;
    KeyboardBios keyboard_;
    MouseDriver mouse_driver_;
    std::array<interrupt_handler, 256> vectors_{};
    KeyEvent latched_key_;
    std::deque<InputEvent> held_;
    std::optional<int> pushed_back_;
    std::optional<std::uint8_t> pending_scan_;
    std::optional<ScreenStamp> presented_;
    std::optional<ScreenStamp> quiet_since_;
    bool polling_ = false;
    bool clock_read_ = false;
    int bare_queries_ = 0;
    CpuClock cpu_clock_;
    WallClock wall_clock_;
    std::chrono::nanoseconds cpu_at_last_query_;
};

// The machine that the console functions use, created with the default host on first use.
Machine& machine();
// Replaces the machine with a fresh one (blank screen, empty keyboard, a reset driver, the
// default vectors) that runs on `host`; returns it.
Machine& install(std::unique_ptr<Host> host);

}  // namespace pickwell::console
