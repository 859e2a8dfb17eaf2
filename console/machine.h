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
#include <utility>

#include <pickwell/host.h>
#include <pickwell/pc_settings.h>
#include <pickwell/registers.h>
#include <pickwell/video_memory.h>

#include "console/keyboard_bios.h"
#include "console/low_memory.h"
#include "console/mouse_driver.h"
#include "console/pc_clock.h"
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
    // Where the mouse driver shows its pointer, if it shows it.
    std::optional<CellPosition> pointer() const;
    LowMemory& low_memory() { return low_memory_; }
    void set_clock(std::unique_ptr<PcClock> clock) { clock_ = std::move(clock); }

    // The time as the program reads it from one of the PC's clocks (the timer, DOS's time and
    // date, delay); the read is noted.
    PcClock::time_point read_clock();
    // Sleeps until `when` (delay).
    void sleep_until(PcClock::time_point when) { clock_->sleep_until(when); }
    // The timer's count of ticks since midnight; reading it is not a clock read of the program's.
    std::uint32_t tick_count();
    // Whether midnight has passed since the flag was last taken; clears it.
    bool take_midnight_flag() { return std::exchange(midnight_passed_, false); }
    // Writes the BIOS data area's changing fields, once the program holds an address in it.
    void refresh_low_memory();
    // Shows the screen if it changed since it was last shown.
    void present() { present_if_changed(); }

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
    // Whether a key byte is waiting, polling the host once if none is (kbhit).
    bool key_available();
    int read_key_byte();
    int unget_key_byte(int c);
    // Whether the next byte that read_key_byte gives is the scan code of a key without a
    // character.
    bool scan_code_next() const { return !pushed_back_ && pending_scan_.has_value(); }
    // The next word of the type-ahead buffer (INT 16h 00h), waiting for one.
    std::uint16_t read_key_word();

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
    // The local midnight that starts the day of `now`; notes when a new day has begun.
    PcClock::time_point midnight_before(PcClock::time_point now);

    std::unique_ptr<Host> host_;
    VideoMemory video_;
    TextConsole text_;
    KeyboardBios keyboard_;
    MouseDriver mouse_driver_;
    LowMemory low_memory_;
    std::unique_ptr<PcClock> clock_ = make_system_clock();
    std::optional<PcClock::time_point> midnight_;
    bool midnight_passed_ = false;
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
