// The PC's timer interrupt for programs that hook it. While vector 08h or 1Ch holds a handler of
// the program's, a timer signal on the program's own thread raises vector 08h 18.2 times a
// second (the BIOS's handler there raises 1Ch), whatever the program is doing. A tick that lands
// while the program is inside a call into the PC is held until that call ends, or until the call
// reaches a point where it waits (the host's wait for input, delay), where held ticks run too.
// The signal is armed only while such a handler is set; nothing runs on another thread.
#pragma once

#include <chrono>

#include <pickwell/host.h>

namespace pickwell::console {

class TimerInterrupt {
  public:
    // Raises vector 08h once.
    using Raise = void (*)();

    explicit TimerInterrupt(Raise raise);
    ~TimerInterrupt();
    TimerInterrupt(const TimerInterrupt&) = delete;
    TimerInterrupt& operator=(const TimerInterrupt&) = delete;

    // Starts or stops the ticks; arming again keeps the timer as it is.
    void arm();
    void disarm();
    bool armed() const { return armed_; }

    // The first tick after `now`, on the timer's own grid; `now` itself without a timer.
    Deadline::Clock::time_point next_tick(Deadline::Clock::time_point now) const;
    // Runs the ticks held back so far, at a point inside a PC call where the PC may be left for a
    // while (a wait), or after the call.
    static void run_held();

    // Marks a call into the PC for its lifetime: ticks that land meanwhile are held, and run
    // when the outermost call ends.
    class Call {
      public:
        Call();
        ~Call();
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;
    };

  private:
    Raise raise_;
    bool armed_ = false;
    Deadline::Clock::time_point armed_at_{};
    [[maybe_unused]] void* timer_ = nullptr;  // the POSIX timer while armed (none in a browser)
};

}  // namespace pickwell::console
