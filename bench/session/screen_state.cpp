#include "bench/session/screen_state.h"

namespace bench {

ScreenState ScreenState::of(const VtScreen& screen) {
    ScreenState state;
    state.cols = screen.cols();
    state.rows = screen.rows();
    state.cells.reserve(static_cast<std::size_t>(state.cols * state.rows));
    for (int row = 1; row <= state.rows; ++row) {
        for (int col = 1; col <= state.cols; ++col)
            state.cells.push_back(screen.cell(col, row));
    }
    state.cursor = screen.cursor();
    state.cursor_visible = screen.modes().cursor_visible;
    state.pen = screen.pen();
    return state;
}

std::size_t changed_cells(const ScreenState& before, const ScreenState& after) {
    std::size_t changed = 0;
    for (std::size_t i = 0; i < before.cells.size() && i < after.cells.size(); ++i) {
        if (!(before.cells[i] == after.cells[i])) ++changed;
    }
    return changed;
}

}  // namespace bench
