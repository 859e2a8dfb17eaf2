// The clock of the emulated PC: the time of day and date that its timer and DOS report, and the
// pauses that delay() and a tick-bounded idle wait take. Tests install a clock of their own.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include <pickwell/host.h>

namespace pickwell::console {

class PcClock {
  public:
    using time_point = std::chrono::system_clock::time_point;
    virtual ~PcClock() = default;
    virtual time_point now() = 0;
    virtual void sleep_until(time_point when) = 0;
    // Waits until `when` or until `host` has an event, whichever comes first, and returns the
    // event. This one takes an event that is there already, else sleeps until `when`.
    virtual std::optional<InputEvent> wait_for_input(Host& host, time_point when);
};

// The system's clock, sleeping for real.
std::unique_ptr<PcClock> make_system_clock();

// The timer ticks 1193180 / 65536 (about 18.2) times a second.
inline constexpr std::int64_t kTimerHz = 1193180;
inline constexpr std::int64_t kTicksDivisor = 65536;
inline constexpr std::uint32_t kTicksPerDay = 0x1800B0;

// The start of the local day that `t` falls in.
PcClock::time_point local_midnight(PcClock::time_point t);
// Whole timer ticks from `midnight` to `t`.
std::uint32_t ticks_between(PcClock::time_point midnight, PcClock::time_point t);
// The first instant after `t` at which the tick count counted from `midnight` grows.
PcClock::time_point next_tick(PcClock::time_point midnight, PcClock::time_point t);

}  // namespace pickwell::console
