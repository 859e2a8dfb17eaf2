// The emulated PC: video memory and the text console over it, the keyboard with its interrupt
// vector and BIOS, the mouse driver, and the host that shows the screen and supplies events.
// The machine composes the parts that do each job and runs an input query through them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include <pickwell/host.h>
#include <pickwell/pc_settings.h>
#include <pickwell/registers.h>
#include <pickwell/video_memory.h>

#include "console/day_clock.h"
#include "console/frame_presenter.h"
#include "console/held_events.h"
#include "console/idle_detector.h"
#include "console/interrupt_vectors.h"
#include "console/key_bytes.h"
#include "console/keyboard_bios.h"
#include "console/low_memory.h"
#include "console/mouse_driver.h"
#include "console/pc_clock.h"
#include "console/text_console.h"
#include "console/timer_interrupt.h"

namespace pickwell::console {

class Machine {
  public:
    explicit Machine(std::unique_ptr<Host> host);
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    Host& host() { return *host_; }
    VideoMemory& video() { return video_; }
    TextConsole& text() { return text_; }
    KeyboardBios& keyboard() { return keyboard_; }
    MouseDriver& mouse_driver() { return mouse_driver_; }
    // Where the mouse driver shows its pointer, if it shows it.
    std::optional<CellPosition> pointer() const { return presenter_.pointer(); }
    LowMemory& low_memory() { return low_memory_; }
    void set_clock(std::unique_ptr<PcClock> clock) { clock_.set_clock(std::move(clock)); }
    // The clock itself, for the library's timers: reading it is not a clock read of the program's.
    DayClock& clock() { return clock_; }

    // The time as the program reads it from one of the PC's clocks (the timer, DOS's time and
    // date, delay); the read is noted.
    PcClock::time_point read_clock();
    // Waits until `when` (delay), taking input meanwhile and raising the timer's vector at each
    // tick while it is hooked.
    void sleep_until(PcClock::time_point when);
    // The timer's count of ticks since midnight; reading it is not a clock read of the program's.
    std::uint32_t tick_count() { return clock_.tick_count(); }
    // Whether midnight has passed since the flag was last taken; clears it.
    bool take_midnight_flag() { return clock_.take_midnight_flag(); }
    // Writes the BIOS data area's changing fields, once the program holds an address in it.
    void refresh_low_memory();
    // Shows the screen if it changed since it was last shown.
    void present() { presenter_.present_if_changed(); }
    // Whether the program has drawn on the screen or the host has been shown it (a terminal
    // host has the terminal from then on).
    bool screen_in_use() const { return presenter_.shown() || video_.generation() != 0; }

    // How long an input query may wait for the host.
    enum class Wait {
        when_idle,    // only while the program is idle (see IdleDetector) and nothing is pending
        until_event,  // until an event arrives (a blocking read)
        not_at_all,   // the query has its answer already (a press counter that is not zero)
    };
    // One input query of the program: shows what changed, then takes at most one event from the
    // host and applies it. Queries made while an event is being applied (by a keyboard hook or
    // a mouse event handler) do not poll again.
    void poll(Wait wait);
    // One input query of an event loop, which knows how long it may wait: shows what changed,
    // then applies a held event, or takes the host's next one, waiting for it until `until` on
    // the PC's clock (none: without bound) when no key is waiting to be read. Returns whether it
    // applied an event.
    bool wait_for_input(std::optional<PcClock::time_point> until);

    // A program read one of the PC's clocks (the BIOS tick count, the time of day): it is
    // waiting for a time, not for input, so its next query must not sleep.
    void note_clock_read() { idle_.note_clock_read(); }

    using WallClock = IdleDetector::WallClock;
    static constexpr auto kBusyWaitGap = IdleDetector::kBusyWaitGap;
    static constexpr int kBareQueriesBeforeSleep = IdleDetector::kBareQueriesBeforeSleep;
    // For tests: replaces the clock that tells work between queries, paces frames and times
    // idle sleeps.
    void set_wall_clock(WallClock clock) { idle_.set_wall_clock(clock); }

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

    bool key_waiting() const { return key_bytes_.waiting(); }
    // Whether a key byte is waiting, polling the host once if none is (kbhit).
    bool key_available();
    int read_key_byte();
    int unget_key_byte(int c) { return key_bytes_.unget(c); }
    // Whether the next byte that read_key_byte gives is the scan code of a key without a
    // character.
    bool scan_code_next() const { return key_bytes_.scan_code_next(); }
    // The next word of the type-ahead buffer (INT 16h 00h), waiting for one.
    std::uint16_t read_key_word();
    // The character beyond code page 437 typed next, taken, when it comes before any key byte.
    // Only the event loop's queries on a screen that is not a DOS mode take such characters
    // into the buffer (the loop reads them at once); elsewhere they type nothing, as on the PC.
    std::optional<char32_t> take_typed_text() { return key_bytes_.take_text(); }
    // Whether a key's character beyond code page 437 goes into the buffer now.
    bool takes_typed_text() const { return loop_query_ && terminal_screen_; }

    // The key event that vector 9 is being raised for, as the keyboard controller latches it.
    const KeyEvent& latched_key() const { return latched_key_; }

    interrupt_handler vector(int intno) const { return vectors_.get(intno); }
    void set_vector(int intno, interrupt_handler handler);
    void interrupt(int intno, const REGS& in, REGS& out, const SREGS& segs);

    // Whether the screen is the terminal-sized one, which follows the host's display size,
    // rather than a DOS mode.
    bool terminal_screen() const { return terminal_screen_; }
    void set_terminal_screen(bool on) {
        terminal_screen_ = on;
        screen_chosen_ = true;
    }
    // Whether the program has chosen its screen: a text mode, or the terminal-sized one.
    bool screen_chosen() const { return screen_chosen_; }

  private:
    void apply(const InputEvent& event);
    // What every input query does first: takes the program's output and direct writes to
    // video memory, follows the display's size, and applies a held event that now has room,
    // which answers the query (true).
    bool start_query();
    // `deadline`, or sooner: the next tick while the timer's vector is hooked.
    Deadline with_timer(Deadline deadline) const;
    // Arms the timer while vector 08h or 1Ch holds a handler of the program's.
    void update_timer();

    std::unique_ptr<Host> host_;
    VideoMemory video_;
    TextConsole text_;
    KeyboardBios keyboard_;
    MouseDriver mouse_driver_;
    LowMemory low_memory_;
    DayClock clock_;
    FramePresenter presenter_;
    IdleDetector idle_;
    HeldEvents held_;
    KeyBytes key_bytes_;
    InterruptVectors vectors_;
    KeyEvent latched_key_;
    bool polling_ = false;
    bool loop_query_ = false;  // an input query of the event loop is under way
    bool terminal_screen_ = false;
    bool screen_chosen_ = false;
    TimerInterrupt timer_;
};

// The machine that the console functions use, created with the default host on first use.
Machine& machine();
// Replaces the machine with a fresh one (blank screen, empty keyboard, a reset driver, the
// default vectors) that runs on `host`; returns it.
Machine& install(std::unique_ptr<Host> host);

}  // namespace pickwell::console
