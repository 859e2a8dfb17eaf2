// The PC's clock with its day: the time the program reads, the timer's tick count since the last
// midnight, and the flag the timer raises when a new day begins.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "console/pc_clock.h"

namespace pickwell::console {

class DayClock {
  public:
    void set_clock(std::unique_ptr<PcClock> clock) { clock_ = std::move(clock); }

    PcClock::time_point now() { return clock_->now(); }
    void sleep_until(PcClock::time_point when) { clock_->sleep_until(when); }
    std::optional<InputEvent> wait_for_input(Host& host, PcClock::time_point when) {
        return clock_->wait_for_input(host, when);
    }
    // Ticks since the midnight that began today.
    std::uint32_t tick_count();
    // Whether midnight has passed since the flag was last taken.
    bool midnight_passed() const { return midnight_passed_; }
    // The flag, cleared.
    bool take_midnight_flag() { return std::exchange(midnight_passed_, false); }

  private:
    // The local midnight that starts the day of `now`; notes when a new day has begun.
    PcClock::time_point midnight_before(PcClock::time_point now);

    std::unique_ptr<PcClock> clock_ = make_system_clock();
    std::optional<PcClock::time_point> midnight_;
    bool midnight_passed_ = false;
};

}  // namespace pickwell::console
