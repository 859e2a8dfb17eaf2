// Shows the screen to the host: a frame of video memory and the shown mouse pointer, only when
// either changed since the last one shown.
#pragma once

#include <cstdint>
#include <optional>

#include <pickwell/host.h>
#include <pickwell/video_memory.h>

#include "console/frame_pacer.h"
#include "console/mouse_driver.h"

namespace pickwell::console {

// What is on the screen, as far as showing it goes: a change of either field is a new frame.
struct ScreenStamp {
    std::uint64_t generation;
    std::optional<CellPosition> pointer;
    friend bool operator==(const ScreenStamp&, const ScreenStamp&) = default;
};

class FramePresenter {
  public:
    FramePresenter(Host& host, VideoMemory& video, const MouseDriver& mouse_driver)
        : host_(host), video_(video), mouse_driver_(mouse_driver) {}

    // Where the mouse driver shows its pointer, if it shows it.
    std::optional<CellPosition> pointer() const;
    // What is on the screen now.
    ScreenStamp stamp() const { return ScreenStamp{video_.generation(), pointer()}; }
    // The screen as a frame, with the pointer where the driver shows it.
    Frame frame() const { return Frame{video_, pointer()}; }
    // Shows the screen if it differs from what was shown last, and, unless the host is about to
    // wait or the program to sleep (`waiting`), if the frame interval has passed since the last
    // frame at `now`; returns what is on it now.
    ScreenStamp present_if_changed(bool waiting = true,
                                   Deadline::Clock::time_point now = Deadline::Clock::now());
    // Whether the host has been shown the screen.
    bool shown() const { return presented_.has_value(); }

  private:
    Host& host_;
    VideoMemory& video_;
    const MouseDriver& mouse_driver_;
    std::optional<ScreenStamp> presented_;
    FramePacer pacer_;
};

}  // namespace pickwell::console
