#include "console/pc_clock.h"

#include <algorithm>
#include <ctime>
#include <thread>

namespace pickwell::console {
namespace {

class SystemClock : public PcClock {
  public:
    time_point now() override { return std::chrono::system_clock::now(); }
    void sleep_until(time_point when) override {
        // A steady wait: the system clock may be set meanwhile.
        const auto left = when - now();
        if (left > left.zero()) std::this_thread::sleep_for(left);
    }
    std::optional<InputEvent> wait_for_input(Host& host, time_point when) override {
        const auto left = std::chrono::duration_cast<Deadline::Clock::duration>(when - now());
        return host.next_event(Deadline::at(Deadline::Clock::now() + left));
    }
};

using std::chrono::duration_cast;
using std::chrono::nanoseconds;

}  // namespace

std::optional<InputEvent> PcClock::wait_for_input(Host& host, time_point when) {
    if (auto event = host.next_event(Deadline::right_away())) return event;
    sleep_until(when);
    return std::nullopt;
}

std::unique_ptr<PcClock> make_system_clock() {
    return std::make_unique<SystemClock>();
}

PcClock::time_point local_midnight(PcClock::time_point t) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&seconds, &local);
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

std::uint32_t ticks_between(PcClock::time_point midnight, PcClock::time_point t) {
    const std::int64_t ns = duration_cast<nanoseconds>(t - midnight).count();
    if (ns <= 0) return 0;
    // ns * kTimerHz overflows 64 bits after about 90 days; a day is far below that.
    const std::int64_t ticks = ns / 1000 * kTimerHz / kTicksDivisor / 1000000;
    // The count starts again at midnight: the last instants of a day stay below a day's ticks.
    return static_cast<std::uint32_t>(std::min<std::int64_t>(ticks, kTicksPerDay - 1));
}

PcClock::time_point next_tick(PcClock::time_point midnight, PcClock::time_point t) {
    const std::int64_t next = static_cast<std::int64_t>(ticks_between(midnight, t)) + 1;
    // The first microsecond at which `next` whole ticks have passed.
    const std::int64_t us = (next * kTicksDivisor * 1000000 + kTimerHz - 1) / kTimerHz;
    return midnight + std::chrono::microseconds(us);
}

}  // namespace pickwell::console
