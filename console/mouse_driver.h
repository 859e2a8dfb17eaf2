// The INT 33h mouse driver: pointer position in driver units (8 per text cell), buttons, press
// counts, the show/hide counter, ranges, the user event handler and the display page.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include <pickwell/input_events.h>
#include <pickwell/registers.h>
#include <pickwell/video_memory.h>

namespace pickwell::console {

class MouseDriver {
  public:
    static constexpr int kButtons = 3;
    // Driver units per text cell, across and down, in every text mode.
    static constexpr int kUnitsPerCell = kMouseUnitsPerCell;

    // `installed`: whether a pointing device answers; without one, reset reports no driver and
    // every other function leaves the registers as they were.
    explicit MouseDriver(bool installed, ScreenSize screen = kDefaultScreenSize);

    // The text mode changed to a screen of `screen`: the virtual screen is its cells, the range
    // all of it, and the pointer is moved onto it; the rest stays (a program resets the driver
    // after a mode change if it wants it so).
    void set_screen(ScreenSize screen);
    // The largest position on the virtual screen.
    int max_x() const { return kUnitsPerCell * screen_.cols - 1; }
    int max_y() const { return kUnitsPerCell * screen_.rows - 1; }

    // Handles INT 33h with the function in AX. `out` arrives as a copy of `in` (the interrupt
    // dispatch makes it), so a register that a function does not set keeps its value.
    void call(const REGS& in, REGS& out, const SREGS& segs);
    void handle(const MouseEvent& event);

    bool pointer_shown() const { return installed_ && show_counter_ == 0; }
    // The cell under the pointer (0-based column and row).
    int pointer_col() const { return x_ / kUnitsPerCell; }
    int pointer_row() const { return y_ / kUnitsPerCell; }
    // The pointer in driver units and the buttons held (bit 0 left, 1 right, 2 middle).
    int x() const { return x_; }
    int y() const { return y_; }
    std::uint8_t buttons() const { return buttons_; }
    // The wheel's steps since the last call (negative up), which it clears.
    int take_wheel() { return std::exchange(wheel_, 0); }
    // Presses of `button` since the program last asked for them.
    int presses(int button) const {
        return installed_ && button >= 0 && button < kButtons
                   ? presses_[static_cast<std::size_t>(button)]
                   : 0;
    }

  private:
    void reset();

    bool installed_;
    ScreenSize screen_;
    // The pointer starts in the middle of the screen, on a cell.
    int x_, y_;
    int min_x_ = 0, max_x_, min_y_ = 0, max_y_;
    std::uint8_t buttons_ = 0;
    int wheel_ = 0;
    std::array<std::uint16_t, kButtons> presses_{};
    std::array<std::uint16_t, kButtons> press_x_{}, press_y_{};
    // 0 shows the pointer; each hide takes one off, each show adds one up to 0.
    int show_counter_ = -1;
    std::uint16_t event_mask_ = 0;
    interrupt_handler event_handler_ = nullptr;
    std::uint16_t page_ = 0;
};

}  // namespace pickwell::console
