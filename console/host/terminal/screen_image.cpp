#include "console/host/terminal/screen_image.h"

namespace pickwell::console::terminal {

ScreenImage image_of(const Frame& frame) {
    ScreenImage image;
    copy_frame(frame, image);
    return image;
}

void copy_frame(const Frame& frame, ScreenImage& image) {
    image.cells = frame.video.cells();
    image.cursor = {frame.video.cursor_col(), frame.video.cursor_row()};
    image.cursor_style = style_of(frame.video.cursor_shape());
    if (const auto& p = frame.pointer;
        p && p->col >= 0 && p->col < kScreenWidth && p->row >= 0 && p->row < kScreenHeight) {
        image.at(p->col, p->row).attr ^= kPointerMask;
    }
}

}  // namespace pickwell::console::terminal
