#include "console/idle_detector.h"

#include <time.h>

#include <pickwell/pc_settings.h>

namespace pickwell::console {
namespace {

// CPU time of the calling thread. Where the platform has no such clock, the time that passed
// stands in: the program is then taken to use all of it.
std::chrono::nanoseconds thread_cpu_time() {
    timespec now{};
    if (::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) == 0)
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    return Deadline::Clock::now().time_since_epoch();
}

Deadline::Clock::time_point steady_now() {
    return Deadline::Clock::now();
}

}  // namespace

IdleDetector::IdleDetector()
    : cpu_clock_(&thread_cpu_time), wall_clock_(&steady_now), cpu_at_last_query_(cpu_clock_()) {}

void IdleDetector::set_cpu_clock(CpuClock clock) {
    cpu_clock_ = clock;
    cpu_at_last_query_ = cpu_clock_();
}

void IdleDetector::begin_query() {
    // The CPU time since the previous query includes that query's own work for the host, which
    // is small unless it presented a frame, and then the screen had changed anyway.
    const std::chrono::nanoseconds cpu = cpu_clock_();
    worked_ = clock_read_ || cpu - cpu_at_last_query_ > kComputingCpu;
    cpu_at_last_query_ = cpu;
    clock_read_ = false;
}

bool IdleDetector::idle_at(const ScreenStamp& shown) {
    // A bare query follows an empty one with nothing drawn in between (the screen is as it was
    // then: no held event was applied, and hosts do not draw), no clock read and no computing.
    bare_queries_ = quiet_since_ == shown && !worked_ ? bare_queries_ + 1 : 0;
    return bare_queries_ >= kBareQueriesBeforeSleep;
}

void IdleDetector::note_held_event_applied() {
    quiet_since_.reset();
    bare_queries_ = 0;
}

Deadline IdleDetector::idle_deadline() const {
    if (pc_settings().idle_sleep == IdleSleep::until_input) return Deadline::without_bound();
    const auto since_epoch = wall_clock_().time_since_epoch();
    const auto ticks = since_epoch / kTimerTick + 1;
    return Deadline::at(Deadline::Clock::time_point(
        std::chrono::duration_cast<Deadline::Clock::duration>(ticks * kTimerTick)));
}

}  // namespace pickwell::console
