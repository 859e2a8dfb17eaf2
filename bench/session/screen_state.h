// A copy of what the terminal emulator shows at one moment: cells, cursor and pen, so that two
// moments can be compared after the emulator has moved on.
#pragma once

#include <cstddef>
#include <vector>

#include "tests/support/vterm_screen.h"

namespace bench {

using testing_support::VtCell;
using testing_support::VtScreen;

struct ScreenState {
    int cols = 0;
    int rows = 0;
    std::vector<VtCell> cells;  // row by row
    VtScreen::Position cursor{1, 1};
    bool cursor_visible = true;
    VtCell pen;

    static ScreenState of(const VtScreen& screen);
    // 1-based, like the emulator.
    const VtCell& at(int col, int row) const {
        return cells[static_cast<std::size_t>((row - 1) * cols + (col - 1))];
    }
};

// How many cells differ between two states of the same screen.
std::size_t changed_cells(const ScreenState& before, const ScreenState& after);

}  // namespace bench
