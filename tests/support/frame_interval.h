// Sets the PC's frame interval for the life of a scope, for tests that count the frames a host
// is given rather than how they are paced.
#pragma once

#include <chrono>

#include <pickwell/pc_settings.h>

namespace testing_support {

class ScopedFrameInterval {
  public:
    explicit ScopedFrameInterval(std::chrono::nanoseconds interval)
        : old_(pickwell::console::frame_interval()) {
        pickwell::console::set_frame_interval(interval);
    }
    ~ScopedFrameInterval() { pickwell::console::set_frame_interval(old_); }
    ScopedFrameInterval(const ScopedFrameInterval&) = delete;
    ScopedFrameInterval& operator=(const ScopedFrameInterval&) = delete;

  private:
    std::chrono::nanoseconds old_;
};

}  // namespace testing_support
