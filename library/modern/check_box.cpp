/*
 * Two controls that hold a setting: a box that is on or off, and a list of options of which one is
 * selected. Keys and presses go through toggle() and choose(), which change the state, redraw and
 * then call the change handler. The public setters stop after the redraw, so a program that sets a
 * value itself does not set off its own handler.
 */
#include <pickwell/check_box.h>

#include <algorithm>
#include <stdexcept>

#include <pickwell/menu_error.h>
#include <pickwell/scan_codes.h>
#include <pickwell/text.h>

#include "library/modern/cells.h"

namespace pickwell {

namespace {

constexpr int kMarkWidth = 4;  // "[X] " and "(*) "

// The attribute of a setting's row: on the bar colour while it has the focus.
std::uint8_t row_attribute(const DialogStyle& style, bool highlighted) {
    const ColorScheme& c = style.frame.colors;
    return modern::attribute(c.text, highlighted ? c.bar : c.background);
}

// One width serves all rows, so the bar colour and the area for presses have a straight right
// edge: options of 3 and 7 cells give 11.
int widest(const std::vector<std::string>& options) {
    std::size_t w = 0;
    for (const std::string& o : options)
        w = std::max(w, screen_width(o));
    return kMarkWidth + static_cast<int>(w);
}

}  // namespace

CheckBox::CheckBox(Cell corner, std::string label, bool checked)
    : Control(corner, kMarkWidth + static_cast<int>(screen_width(label)), 1, "check box"),
      label_(to_screen_text(label)),
      checked_(checked) {}

void CheckBox::set_checked(bool checked) {
    checked_ = checked;
    redraw();
}

void CheckBox::draw() const {
    modern::put_cells(corner(), std::string(checked_ ? "[X] " : "[ ] ") + label_,
                      row_attribute(style(), focused()));
}

bool CheckBox::key(const Key& key) {
    if (key.character != ' ') return false;
    toggle();
    return true;
}

bool CheckBox::press(Cell) {
    toggle();
    return true;
}

void CheckBox::toggle() {
    set_checked(!checked_);
    // Called after the state has changed and been drawn, so the handler sees the new value.
    if (on_change_) on_change_(checked_);
}

// The height is held to at least 1 so that an empty list passes the size check in Control and
// reaches the clearer no_items error below.
RadioGroup::RadioGroup(Cell corner, const std::vector<std::string>& options, std::size_t selected)
    : Control(corner, widest(options), std::max<int>(1, static_cast<int>(options.size())),
              "radio group"),
      selected_(selected) {
    if (options.empty())
        throw MenuError(MenuProblem::no_items,
                        "the radio group at column " + std::to_string(corner.column) + ", row " +
                            std::to_string(corner.row) + " has no options to choose");
    if (selected >= options.size())
        throw std::out_of_range("the radio group has no option " + std::to_string(selected));
    for (const std::string& o : options)
        options_.push_back(to_screen_text(o));
}

void RadioGroup::select(std::size_t k) {
    if (k >= options_.size())
        throw std::out_of_range("the radio group has no option " + std::to_string(k));
    selected_ = k;
    redraw();
}

void RadioGroup::draw() const {
    for (std::size_t k = 0; k < options_.size(); ++k) {
        const std::string line = std::string(k == selected_ ? "(*) " : "( ) ") + options_[k];
        modern::put_cells(Cell{corner().column, corner().row + static_cast<int>(k)},
                          modern::fitted(line, static_cast<std::size_t>(width())),
                          row_attribute(style(), focused() && k == selected_));
    }
}

bool RadioGroup::key(const Key& key) {
    if (key.character == 0 && key.scan == console::scan::kUp) {
        // At either end of the list the key changes nothing but still counts as handled, so the
        // dialog does not look at it further.
        if (selected_ > 0) choose(selected_ - 1);
        return true;
    }
    if (key.character == 0 && key.scan == console::scan::kDown) {
        if (selected_ + 1 < options_.size()) choose(selected_ + 1);
        return true;
    }
    // A blank is taken without effect, as the row with the focus is already the selected one.
    return key.character == ' ';
}

bool RadioGroup::press(Cell cell) {
    // Control::handle() has checked that the cell lies inside, so the row is a valid index: row 7
    // in a group at row 5 is option 2, counted from 0.
    choose(static_cast<std::size_t>(cell.row - corner().row));
    return true;
}

void RadioGroup::choose(std::size_t k) {
    const bool changed = k != selected_;
    select(k);
    if (changed && on_change_) on_change_(k);
}

}  // namespace pickwell
