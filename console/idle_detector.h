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
    // A program that spent more than this outside the PC's input queries, from the end of one to
    // the start of the next, did work between them. A loop that does nothing but ask for input
    // spends a few dozen nanoseconds there; the least work a loop does between its queries,
    // a microsecond, is well above it. Telling the two apart reads only the steady clock, which
    // costs no system call.
    static constexpr std::chrono::nanoseconds kBusyWaitGap{500};
    // A program is taken to wait for input, not to compute, once it has made this many bare
    // queries in a row (each after an empty one, with nothing drawn, no clock read and no work
    // in between): a loop that works between its queries never makes one, one that only waits
    // makes them for ever.
    static constexpr int kBareQueriesBeforeSleep = 4;
    // The clock that tells work between queries, paces frames and times idle sleeps.
    using WallClock = Deadline::Clock::time_point (*)();

    IdleDetector();

    // For tests: replaces the clock.
    void set_wall_clock(WallClock clock);
    Deadline::Clock::time_point now() const { return wall_clock_(); }

    // A program read one of the PC's clocks: it is waiting for a time, not for input, so its
    // next query must not sleep.
    void note_clock_read() { clock_read_ = true; }
    // An input query begins: notes what the program did since the previous one ended.
    void begin_query();
    // The query ends; `woke` when the host waited and nothing came.
    void end_query(bool woke);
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
    // What the program did since its previous query.
    enum class Since {
        bare_query,  // next to nothing
        work,        // worked or read a clock
        wake_up,     // ran for a while, just after the host had waited and nothing came
    };

    WallClock wall_clock_;
    Deadline::Clock::time_point last_query_end_;
    std::optional<ScreenStamp> quiet_since_;
    bool clock_read_ = false;
    bool woke_ = false;
    Since since_ = Since::work;
    int bare_queries_ = 0;
};

}  // namespace pickwell::console
