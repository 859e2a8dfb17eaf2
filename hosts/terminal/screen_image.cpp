#include "hosts/terminal/screen_image.h"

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
    draw_pointer(frame.pointer, image);
}

void draw_pointer(std::optional<CellPosition> at, ScreenImage& image) {
    if ((at = drawn_pointer(at)))
        image.at(at->col, at->row) = pointer_look(image.at(at->col, at->row));
}

}  // namespace pickwell::console::terminal
