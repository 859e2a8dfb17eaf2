#include "console/frame_pacer.h"

#include <pickwell/pc_settings.h>

namespace pickwell::console {
namespace {

std::chrono::nanoseconds& interval() {
    static std::chrono::nanoseconds current = kDisplayInterval;
    return current;
}

}  // namespace

std::chrono::nanoseconds frame_interval() {
    return interval();
}

void set_frame_interval(std::chrono::nanoseconds new_interval) {
    interval() = std::max(new_interval, std::chrono::nanoseconds::zero());
}

bool FramePacer::may_show(time_point now, bool waiting) const {
    return waiting || last_shown_ == time_point::min() || now - last_shown_ >= interval();
}

}  // namespace pickwell::console
