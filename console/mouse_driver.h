// The INT 33h mouse driver: pointer position in driver units (8 per text cell), buttons, press
// counts, the show/hide counter, ranges, the user event handler and the display page.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <pickwell/input_events.h>
#include <pickwell/registers.h>
#include <pickwell/video_memory.h>

namespace pickwell::console {

class MouseDriver {
  public:
    static constexpr int kButtons = 3;
    // The virtual screen of the text mode: 8 units per cell, so every position is on a cell.
    static constexpr int kMaxX = 8 * kScreenWidth - 1;
    static constexpr int kMaxY = 8 * kScreenHeight - 1;

    // `installed`: whether a pointing device answers; without one, reset reports no driver and
    // every other function leaves the registers as they were.
    explicit MouseDriver(bool installed) : installed_(installed) {}

    // Handles INT 33h with the function in AX. `out` arrives as a copy of `in` (the interrupt
    // dispatch makes it), so a register that a function does not set keeps its value.
    void call(const REGS& in, REGS& out, const SREGS& segs);
    void handle(const MouseEvent& event);

    bool pointer_shown() const { return installed_ && show_counter_ == 0; }
    // The cell under the pointer (0-based column and row).
    int pointer_col() const { return x_ / 8; }
    int pointer_row() const { return y_ / 8; }
    // Presses of `button` since the program last asked for them.
    int presses(int button) const {
        return installed_ && button >= 0 && button < kButtons
                   ? presses_[static_cast<std::size_t>(button)]
                   : 0;
    }

  private:
    void reset();

    bool installed_;
    int x_ = 320, y_ = 96;
    int min_x_ = 0, max_x_ = kMaxX, min_y_ = 0, max_y_ = kMaxY;
    std::uint8_t buttons_ = 0;
    std::array<std::uint16_t, kButtons> presses_{};
    std::array<std::uint16_t, kButtons> press_x_{}, press_y_{};
    // 0 shows the pointer; each hide takes one off, each show adds one up to 0.
    int show_counter_ = -1;
    std::uint16_t event_mask_ = 0;
    interrupt_handler event_handler_ = nullptr;
    std::uint16_t page_ = 0;
};

}  // namespace pickwell::console
