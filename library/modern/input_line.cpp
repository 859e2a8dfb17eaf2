#include <pickwell/input_line.h>

#include <algorithm>

#include <pickwell/menu_error.h>
#include <pickwell/scan_codes.h>
#include <pickwell/text.h>

#include "library/modern/cells.h"

namespace pickwell {

namespace {

constexpr std::uint8_t kBackspace = 8;

}  // namespace

InputLine::InputLine(Cell corner, int width, std::size_t maximum, std::string_view text)
    : Control(corner, width, 1, "input line"), maximum_(maximum) {
    if (maximum == 0)
        throw MenuError(MenuProblem::bad_size,
                        "the input line at column " + std::to_string(corner.column) + ", row " +
                            std::to_string(corner.row) + " takes no characters: its maximum is 0");
    set_text(text);
}

std::string InputLine::text() const {
    return from_screen_text(cells_);
}

void InputLine::set_text(std::string_view text) {
    cells_.clear();
    position_ = 0;
    first_ = 0;
    insert(text);
}

std::size_t InputLine::insert(std::string_view text) {
    std::string cells;
    for (const char c : text)
        cells += c == '\n' || c == '\t' ? ' ' : c;
    cells.erase(std::remove(cells.begin(), cells.end(), '\r'), cells.end());
    cells = to_screen_text(cells);
    cells.resize(std::min(cells.size(), maximum_ - cells_.size()));
    cells_.insert(position_, cells);
    position_ += cells.size();
    changed(!cells.empty());
    return cells.size();
}

std::optional<Cell> InputLine::cursor() const {
    return Cell{corner().column + static_cast<int>(position_ - first_), corner().row};
}

void InputLine::draw() const {
    const auto width = static_cast<std::size_t>(this->width());
    const std::string shown = first_ < cells_.size() ? cells_.substr(first_, width) : "";
    modern::put_cells(corner(), modern::fitted(shown, width),
                      modern::attribute(style().field_text, style().field_background));
}

bool InputLine::key(const Key& key) {
    if (key.character == 0) {
        switch (key.scan) {
            case console::scan::kLeft:
                if (position_ > 0) --position_;
                break;
            case console::scan::kRight:
                if (position_ < cells_.size()) ++position_;
                break;
            case console::scan::kHome:
                position_ = 0;
                break;
            case console::scan::kEnd:
                position_ = cells_.size();
                break;
            case console::scan::kDelete:
                if (position_ == cells_.size()) return true;
                cells_.erase(position_, 1);
                changed(true);
                return true;
            default:
                return false;
        }
        changed(false);
        return true;
    }
    if (key.character == kBackspace) {
        if (position_ == 0) return true;
        cells_.erase(--position_, 1);
        changed(true);
        return true;
    }
    if (key.text() == 0) return false;  // Enter, Esc, Tab and Ctrl with a letter are the dialog's
    if (cells_.size() < maximum_) {
        cells_.insert(position_++, 1, static_cast<char>(key.character));
        changed(true);
    }
    return true;
}

bool InputLine::press(Cell cell) {
    position_ =
        std::min(cells_.size(), first_ + static_cast<std::size_t>(cell.column - corner().column));
    changed(false);
    return true;
}

void InputLine::changed(bool text_changed) {
    // The cursor's cell is one of the shown ones; the last one is kept for it at the end.
    const auto width = static_cast<std::size_t>(this->width());
    if (position_ < first_) first_ = position_;
    if (position_ >= first_ + width) first_ = position_ - width + 1;
    redraw();
    if (text_changed && on_change_) on_change_();
}

}  // namespace pickwell
