// The part of the screen that a terminal smaller than it shows. The view starts at the top left
// and stays put but for the cursor (while it is shown) and the mouse pointer: when one of them is
// off the view, the view moves just far enough to show it, and when the pointer comes onto an
// edge of the view beyond which the screen goes on, the view moves a cell that way, so the mouse
// can push it along. When both cannot be shown, the one that moved last is. Mouse reports, which
// name the terminal's cells, are mapped through the view onto the screen's.
#pragma once

#include <optional>

#include <pickwell/input_events.h>

#include "hosts/terminal/screen_image.h"
#include "hosts/terminal/size_notice.h"

namespace pickwell::console::terminal {

class ScreenView {
  public:
    // Follows `full`, the whole screen, on a terminal of `terminal`, and returns the part in
    // view: `full` itself when the terminal shows all of it, or else that part cut into `cut`
    // (the cursor hidden when it is out of view). A screen of a new size is seen from its top
    // left.
    const ScreenImage& show(const ScreenImage& full, TerminalSize terminal, ScreenImage& cut);
    // A report of the terminal's mouse, in driver units of the terminal's cells, on the screen.
    MouseEvent to_screen(MouseEvent report) const;
    // The screen's cell at the top left of the view.
    CellPosition origin() const { return origin_; }

  private:
    void bring_into_view(CellPosition at);
    void cut_glyphs(const ScreenImage& full, ScreenImage& shown) const;
    void push_at_edge(CellPosition pointer);

    ScreenSize screen_ = kDefaultScreenSize;
    ScreenSize size_ = kDefaultScreenSize;
    CellPosition origin_{0, 0};
    std::optional<CellPosition> cursor_;
    std::optional<CellPosition> pointer_;
};

}  // namespace pickwell::console::terminal
