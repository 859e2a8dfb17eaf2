#include "console/host/terminal/screen_image.h"

#include <algorithm>

namespace console::terminal {

ScreenImage image_of(const Frame& frame) {
    ScreenImage image;
    std::ranges::copy(frame.video.cells(), image.cells.begin());
    image.cursor = {frame.video.cursor_col(), frame.video.cursor_row()};
    image.cursor_style = style_of(frame.video.cursor_shape());
    if (const auto& p = frame.pointer;
        p && p->col >= 0 && p->col < kScreenWidth && p->row >= 0 && p->row < kScreenHeight) {
        image.at(p->col, p->row).attr ^= kPointerMask;
    }
    return image;
}

}  // namespace console::terminal
