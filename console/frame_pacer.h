// Keeps the frames a host is given to a human rate: while a program draws without pause, at most
// one per frame interval (frame_interval()); a frame held back is shown as soon as the interval
// has passed at a query, and always before the host waits or the program sleeps, so the screen
// the program left is the one shown.
#pragma once

#include <pickwell/host.h>

namespace pickwell::console {

class FramePacer {
  public:
    using time_point = Deadline::Clock::time_point;

    // Whether a changed screen may be shown at `now`; `waiting` when the host is about to wait
    // or the program to sleep, which always may.
    bool may_show(time_point now, bool waiting) const;
    // A frame was shown at `now`.
    void shown(time_point now) { last_shown_ = now; }

  private:
    time_point last_shown_ = time_point::min();
};

}  // namespace pickwell::console
