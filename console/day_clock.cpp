#include "console/day_clock.h"

namespace pickwell::console {

PcClock::time_point DayClock::midnight_before(PcClock::time_point now) {
    // The local time is looked up once a day, not at every call.
    if (midnight_ && now >= *midnight_ && now - *midnight_ < std::chrono::hours(24))
        return *midnight_;
    const PcClock::time_point midnight = local_midnight(now);
    if (midnight_ && *midnight_ != midnight) midnight_passed_ = true;
    midnight_ = midnight;
    return midnight;
}

std::uint32_t DayClock::tick_count() {
    const PcClock::time_point now = clock_->now();
    return ticks_between(midnight_before(now), now);
}

}  // namespace pickwell::console
