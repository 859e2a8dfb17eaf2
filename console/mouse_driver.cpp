#include "console/mouse_driver.h"

#include <algorithm>

namespace pickwell::console {
namespace {

constexpr std::uint16_t word(int value) {
    return static_cast<std::uint16_t>(value);
}
int signed_word(std::uint16_t value) {
    return static_cast<std::int16_t>(value);
}

// Event-mask bits of function 0Ch: movement, then press and release of each button.
constexpr std::uint16_t kMoveEvent = 0x01;
constexpr std::uint16_t press_event(int button) {
    return word(0x02 << (2 * button));
}
constexpr std::uint16_t release_event(int button) {
    return word(0x04 << (2 * button));
}

// Functions 07h and 08h: the range from CX to DX (either order), kept inside the virtual screen
// [0, limit] so that the pointer always lies on a cell; the pointer moves into it.
void set_range(const REGS& in, int& min, int& max, int& position, int limit) {
    const int a = std::clamp(signed_word(in.x.cx), 0, limit);
    const int b = std::clamp(signed_word(in.x.dx), 0, limit);
    min = std::min(a, b);
    max = std::max(a, b);
    position = std::clamp(position, min, max);
}

}  // namespace

MouseDriver::MouseDriver(bool installed, ScreenSize screen)
    : installed_(installed),
      screen_(screen),
      x_(kUnitsPerCell * (screen.cols / 2)),
      y_(kUnitsPerCell * (screen.rows / 2)),
      max_x_(max_x()),
      max_y_(max_y()) {}

void MouseDriver::reset() {
    // Everything but the buttons, which stay as the hand holds them.
    const std::uint8_t held = buttons_;
    *this = MouseDriver(installed_, screen_);
    buttons_ = held;
}

void MouseDriver::set_screen(ScreenSize screen) {
    if (screen == screen_) return;
    screen_ = screen;
    min_x_ = min_y_ = 0;
    max_x_ = max_x();
    max_y_ = max_y();
    x_ = std::min(x_, max_x_);
    y_ = std::min(y_, max_y_);
}

void MouseDriver::call(const REGS& in, REGS& out, const SREGS& segs) {
    if (!installed_) return;
    switch (in.x.ax) {
        case 0x00:
            reset();
            out.x.ax = 0xFFFF;
            out.x.bx = kButtons;
            break;
        case 0x01:
            if (show_counter_ < 0) ++show_counter_;
            break;
        case 0x02:
            --show_counter_;
            break;
        case 0x03:
            out.x.bx = buttons_;
            out.x.cx = word(x_);
            out.x.dx = word(y_);
            break;
        case 0x04:
            x_ = std::clamp(signed_word(in.x.cx), min_x_, max_x_);
            y_ = std::clamp(signed_word(in.x.dx), min_y_, max_y_);
            break;
        case 0x05: {
            out.x.ax = buttons_;
            const int button = in.x.bx;
            if (button >= kButtons) {
                out.x.bx = out.x.cx = out.x.dx = 0;
                break;
            }
            const auto b = static_cast<std::size_t>(button);
            out.x.bx = presses_[b];
            out.x.cx = press_x_[b];
            out.x.dx = press_y_[b];
            presses_[b] = 0;
            break;
        }
        case 0x07:
            set_range(in, min_x_, max_x_, x_, max_x());
            break;
        case 0x08:
            set_range(in, min_y_, max_y_, y_, max_y());
            break;
        case 0x0C:
            event_mask_ = in.x.cx;
            event_handler_ = routine_at({segs.es, in.x.dx});
            break;
        case 0x1D:
            page_ = in.x.bx;
            break;
        case 0x1E:
            out.x.bx = page_;
            break;
        default:
            break;
    }
}

void MouseDriver::handle(const MouseEvent& e) {
    if (!installed_) return;
    const int x = std::clamp(e.x, min_x_, max_x_);
    const int y = std::clamp(e.y, min_y_, max_y_);
    std::uint16_t events = (x != x_ || y != y_) ? kMoveEvent : 0;
    x_ = x;
    y_ = y;
    for (int button = 0; button < kButtons; ++button) {
        const auto bit = static_cast<std::uint8_t>(1 << button);
        const bool was = (buttons_ & bit) != 0, now = (e.buttons & bit) != 0;
        if (now && !was) {
            const auto b = static_cast<std::size_t>(button);
            if (presses_[b] < 0xFFFF) ++presses_[b];
            press_x_[b] = word(x);
            press_y_[b] = word(y);
            events |= press_event(button);
        } else if (was && !now) {
            events |= release_event(button);
        }
    }
    buttons_ = e.buttons & 0x07;
    wheel_ = std::clamp(wheel_ + e.wheel, -0x8000, 0x7FFF);
    if (event_handler_ != nullptr && (events & event_mask_) != 0) event_handler_();
}

}  // namespace pickwell::console
