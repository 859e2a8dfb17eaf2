/*
 * Withholds the pointer until the first report, which leaves one redraw due unless a frame comes
 * before it is taken.
 */
#include "hosts/terminal/pointer_gate.h"

namespace pickwell::console::terminal {

std::optional<CellPosition> PointerGate::frame(std::optional<CellPosition> pointer) {
    last_ = pointer;
    due_ = false;
    return reported_ ? pointer : std::nullopt;
}

void PointerGate::reported() {
    // Later reports keep a pending redraw pending.
    due_ = due_ || !reported_;
    reported_ = true;
}

std::optional<CellPosition> PointerGate::take_due() {
    if (!due_) return std::nullopt;
    due_ = false;
    return last_;
}

}  // namespace pickwell::console::terminal
