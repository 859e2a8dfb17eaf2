#include "console/idle_detector.h"

#include <pickwell/pc_settings.h>

namespace pickwell::console {
namespace {

Deadline::Clock::time_point steady_now() {
    return Deadline::Clock::now();
}

}  // namespace

IdleDetector::IdleDetector() : wall_clock_(&steady_now), last_query_end_(wall_clock_()) {}

void IdleDetector::set_wall_clock(WallClock clock) {
    wall_clock_ = clock;
    last_query_end_ = wall_clock_();
}

void IdleDetector::begin_query() {
    // The time since the previous query ended is the program's own, its other calls into the PC
    // included; the query's own work for the host is left out. The first stretch after a wake-up
    // runs from cold caches and takes far longer than the same code does later: it proves
    // nothing either way.
    since_ = Since::bare_query;
    if (wall_clock_() - last_query_end_ > kBusyWaitGap)
        since_ = woke_ ? Since::wake_up : Since::work;
    if (clock_read_) since_ = Since::work;
    clock_read_ = false;
}

void IdleDetector::end_query(bool woke) {
    woke_ = woke;
    last_query_end_ = wall_clock_();
}

bool IdleDetector::idle_at(const ScreenStamp& shown) {
    // A bare query follows an empty one with nothing drawn in between (the screen is as it was
    // then: no held event was applied, and hosts do not draw), no clock read and no work. The
    // query after a wake-up does not wait: the next one tells whether the program works.
    if (quiet_since_ != shown || since_ == Since::work)
        bare_queries_ = 0;
    else if (since_ == Since::bare_query)
        ++bare_queries_;
    return bare_queries_ >= kBareQueriesBeforeSleep && since_ == Since::bare_query;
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
