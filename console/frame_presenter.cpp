#include "console/frame_presenter.h"

namespace pickwell::console {

std::optional<CellPosition> FramePresenter::pointer() const {
    if (!mouse_driver_.pointer_shown()) return std::nullopt;
    return CellPosition{mouse_driver_.pointer_col(), mouse_driver_.pointer_row()};
}

ScreenStamp FramePresenter::present_if_changed(bool waiting, Deadline::Clock::time_point now) {
    // Cells written straight into video memory count as changes once the memory notices them.
    video_.notice_direct_writes();
    const ScreenStamp on_screen = stamp();
    if (presented_ == on_screen || !pacer_.may_show(now, waiting)) return on_screen;
    presented_ = on_screen;
    pacer_.shown(now);
    host_.present(Frame{video_, on_screen.pointer});
    return on_screen;
}

}  // namespace pickwell::console
