/*
 * The common part of the controls: place, size, focus, visibility and the sorting of events.
 * Changes to the state end in redraw(), which does nothing until show() has been called, so a
 * control can be set up before its dialog is open. handle() passes keys and mouse events on to the
 * key(), press() and wheel() of the derived class.
 */
#include <pickwell/control.h>

#include <string>

#include <pickwell/menu_error.h>

#include "library/modern/cells.h"
#include "library/modern/text_cells.h"

namespace pickwell {

Control::Control(Cell corner, int width, int height, const char* kind)
    : corner_(corner), width_(width), height_(height), kind_(kind) {
    if (width < 1 || height < 1)
        throw MenuError(MenuProblem::bad_size,
                        std::string("the ") + kind + " at column " + std::to_string(corner.column) +
                            ", row " + std::to_string(corner.row) + " is " + std::to_string(width) +
                            "x" + std::to_string(height) +
                            " cells; it needs at least one cell each way");
    modern::take_screen();  // what a control shows depends on the screen
}

Control::~Control() = default;

bool Control::contains(Cell cell) const {
    // The far edges are exclusive: 3 cells from column 10 cover columns 10 to 12.
    return cell.column >= corner_.column && cell.column < corner_.column + width_ &&
           cell.row >= corner_.row && cell.row < corner_.row + height_;
}

void Control::set_focus(bool focused) {
    // A control that takes no focus stays unfocused whatever is asked, so callers need not check
    // first.
    focused_ = focused && takes_focus();
    redraw();
}

void Control::show() {
    shown_ = true;
    redraw();
}

void Control::hide() {
    shown_ = false;
}

void Control::set_style(const DialogStyle& style) {
    style_ = style;
    redraw();
}

void Control::move_to(Cell corner) {
    corner_ = corner;
    redraw();
}

void Control::redraw() const {
    if (!shown_) return;
    draw();
    // An unfocused control leaves the cursor alone; a focused one without a cursor position hides
    // it.
    if (focused_) modern::place_cursor(cursor());
}

bool Control::handle(const Event& event) {
    if (const auto* k = std::get_if<Key>(&event)) return focused_ && key(*k);
    if (const auto* p = std::get_if<MousePress>(&event)) {
        if (p->button != MouseButton::left || !contains(p->cell)) return false;
        // The focus comes first, so that press() already runs, and draws, as the focused control.
        if (takes_focus() && !focused_) set_focus(true);
        return press(p->cell);
    }
    if (const auto* w = std::get_if<MouseWheel>(&event))
        return contains(w->cell) && wheel(w->steps);
    return false;
}

bool Control::press(Cell) {
    return takes_focus();
}

bool Control::wheel(int) {
    return false;
}

}  // namespace pickwell
