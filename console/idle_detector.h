// Tells a program that waits for input from one that computes or waits for a time, from its
// input queries: only a program that waits for input may be put to sleep by the host.
#pragma once

#include <chrono>
#include <optional>

#include <pickwell/host.h>

#include "console/frame_presenter.h"

namespace pickwell::console {

class IdleDetector {
  public:
    // The CPU time the calling thread has used. It is read at every input query: a program that
    // used more than kComputingCpu since its previous query is computing. One pass of a loop
    // that only asks for input costs a few microseconds, the query included.
    using CpuClock = std::chrono::nanoseconds (*)();
    static constexpr std::chrono::microseconds kComputingCpu{50};
    // A program is taken to wait for input, not to compute, once it has made this many bare
    // queries in a row (each after an empty one, with nothing drawn, no clock read and no
    // computing in between): a loop that computes between its queries makes a few at most
    // before it works again, one that only waits makes them for ever.
    static constexpr int kBareQueriesBeforeSleep = 4;
    // The clock that idle sleeps are timed by.
    using WallClock = Deadline::Clock::time_point (*)();

    IdleDetector();

    // For tests: replace the clocks.
    void set_cpu_clock(CpuClock clock);
    void set_wall_clock(WallClock clock) { wall_clock_ = clock; }

    // A program read one of the PC's clocks: it is waiting for a time, not for input, so its
    // next query must not sleep.
    void note_clock_read() { clock_read_ = true; }
    // An input query begins: notes whether the program worked since the previous one.
    void begin_query();
    // The query found the screen as `shown`; whether the program is now idle.
    bool idle_at(const ScreenStamp& shown);
    // The query took no event, the screen being `shown`.
    void note_empty_query(const ScreenStamp& shown) { quiet_since_ = shown; }
    // An event arrived that the program has not seen yet.
    void note_event() { quiet_since_.reset(); }
    // An event held back earlier was applied: the program has something to work on.
    void note_held_event_applied();
    // How long an idle program may sleep, by the PC's settings.
    Deadline idle_deadline() const;

  private:
    CpuClock cpu_clock_;
    WallClock wall_clock_;
    std::chrono::nanoseconds cpu_at_last_query_;
    std::optional<ScreenStamp> quiet_since_;
    bool clock_read_ = false;
    bool worked_ = false;
    int bare_queries_ = 0;
};

}  // namespace pickwell::console
