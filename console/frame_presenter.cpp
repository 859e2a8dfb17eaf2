#include "console/frame_presenter.h"

namespace pickwell::console {

std::optional<CellPosition> FramePresenter::pointer() const {
    if (!mouse_driver_.pointer_shown()) return std::nullopt;
    return CellPosition{mouse_driver_.pointer_col(), mouse_driver_.pointer_row()};
}

ScreenStamp FramePresenter::present_if_changed() {
    // Cells written straight into video memory count as changes once the memory notices them.
    video_.notice_direct_writes();
    const ScreenStamp now = stamp();
    if (presented_ != now) {
        presented_ = now;
        host_.present(Frame{video_, now.pointer});
    }
    return now;
}

}  // namespace pickwell::console
