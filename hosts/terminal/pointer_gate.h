// Whether the terminal shows the emulated mouse pointer. The driver keeps its own position (the
// centre of the screen after a reset), while a terminal user's pointer is wherever the hand left
// it; so the pointer is drawn only once the terminal has reported a mouse position, and from then
// on wherever the driver has it: where the terminal last reported it, or where the program last
// put it, whichever came later.
#pragma once

#include <optional>

#include <pickwell/host.h>

namespace pickwell::console::terminal {

class PointerGate {
  public:
    // A frame in which the driver shows `pointer`: the pointer to draw into it.
    std::optional<CellPosition> frame(std::optional<CellPosition> pointer);
    // The terminal's mouse report has been handed to the machine.
    void reported();
    // Once after the first report, when no frame has come since: the machine saw no change, so
    // the pointer of the last frame, which was not drawn, is to be drawn now.
    std::optional<CellPosition> take_due();

  private:
    bool reported_ = false;
    bool due_ = false;
    std::optional<CellPosition> last_;
};

}  // namespace pickwell::console::terminal
