/*
 * Shows two scrolling controls: a list with a highlighted item, and a view of wrapped text. Both
 * keep the index of the line in their top row, move it with the shared scrolling functions and
 * redraw. In the list, keys and clicks on items go through move_to_item(), which reports a changed
 * highlight, while set_items() and highlight() move it silently. The wheel and the scroll bar move
 * only the top row, so the highlight may go out of view.
 */
#include <pickwell/list_box.h>

#include <algorithm>
#include <cctype>

#include <pickwell/text.h>

#include "library/modern/cells.h"
#include "library/modern/scrolling.h"
#include "library/modern/text_cells.h"

namespace pickwell {

ListBox::ListBox(Cell corner, int width, int height, std::vector<std::string> items)
    : Control(corner, width, height, "list") {
    set_items(std::move(items));
}

void ListBox::set_items(std::vector<std::string> items) {
    items_ = std::move(items);
    cells_.clear();
    // The screen text of each item is kept at the same index as the item, for the search by first
    // character.
    for (const std::string& it : items_)
        cells_.push_back(to_screen_text(it));
    // The highlight keeps its index, not its item: at 7, with three new items, it becomes 2. An
    // empty list sets it to 0, which is why highlighted() tests for emptiness.
    highlight_ = std::min(highlight_, items_.empty() ? 0 : items_.size() - 1);
    first_ = modern::scrolled_to_show(first_, highlight_, items_.size(), rows());
    redraw();
}

std::optional<std::size_t> ListBox::highlighted() const {
    if (items_.empty()) return std::nullopt;
    return highlight_;
}

void ListBox::highlight(std::size_t k) {
    if (items_.empty()) return;
    highlight_ = std::min(k, items_.size() - 1);
    first_ = modern::scrolled_to_show(first_, highlight_, items_.size(), rows());
    redraw();
}

// The bar takes a column from the text, so a list one column wide goes without it.
bool ListBox::scrolls() const {
    return items_.size() > rows() && width() > 1;
}

void ListBox::draw() const {
    const ColorScheme& c = style().frame.colors;
    const std::uint8_t normal = modern::attribute(style().field_text, style().field_background);
    // Without the focus, the highlighted item has the frame's background instead of the bar's
    // color.
    const std::uint8_t bar = modern::attribute(c.text, focused() ? c.bar : c.background);
    const std::size_t text_width = static_cast<std::size_t>(width()) - (scrolls() ? 1 : 0);
    for (std::size_t row = 0; row < rows(); ++row) {
        const std::size_t k = first_ + row;
        const Cell at{corner().column, corner().row + static_cast<int>(row)};
        // Rows past the last item are drawn blank, to cover what a longer list left there.
        modern::put_text(at, k < items_.size() ? " " + items_[k] : "", text_width,
                         k < items_.size() && k == highlight_ ? bar : normal);
    }
    if (scrolls())
        modern::draw_scroll_bar(Cell{corner().column + width() - 1, corner().row}, first_,
                                items_.size(), rows(),
                                modern::attribute(c.hotkey, style().field_background));
}

// The target is signed so that one above the top, such as -3, is clamped to 0 instead of wrapping
// to a huge index.
void ListBox::move_to_item(long k) {
    if (items_.empty()) return;
    const long last = static_cast<long>(items_.size()) - 1;
    const auto to = static_cast<std::size_t>(std::clamp(k, 0L, last));
    // Compared before highlight() overwrites the old index. That call is made even without a move,
    // since the item may have been scrolled out of view.
    const bool moved = to != highlight_;
    highlight(to);
    if (moved && on_highlight_) on_highlight_(to);
}

std::optional<std::size_t> ListBox::next_beginning_with(std::uint8_t c) const {
    // Case is ignored for ASCII only; bytes from 0x80 up must match exactly.
    const auto fold = [](std::uint8_t b) { return b < 0x80 ? std::tolower(b) : b; };
    // Starting one past the highlight lets a repeated letter walk through its items. With 4 items
    // and the highlight at 2, the order is 3, 0, 1, 2, so the present item comes last. An empty
    // list never reaches the modulo.
    for (std::size_t step = 1; step <= cells_.size(); ++step) {
        const std::size_t k = (highlight_ + step) % cells_.size();
        if (!cells_[k].empty() && fold(static_cast<std::uint8_t>(cells_[k][0])) == fold(c))
            return k;
    }
    return std::nullopt;
}

bool ListBox::key(const Key& key) {
    if (const auto to =
            modern::line_for_key(key, static_cast<long>(highlight_), static_cast<long>(rows()),
                                 static_cast<long>(items_.size()))) {
        move_to_item(*to);
        return true;
    }
    if (key.character == 0) return false;
    if (key.character == '\r') {
        // Enter is refused when there is nothing to choose or nobody to tell, so the caller can
        // use it otherwise.
        if (!on_choose_ || items_.empty()) return false;
        on_choose_(highlight_);
        return true;
    }
    // A blank is left to the caller, while a letter that begins no item still counts as handled.
    if (key.text() == 0 || key.character == ' ') return false;
    if (const auto k = next_beginning_with(key.character)) move_to_item(static_cast<long>(*k));
    return true;
}

bool ListBox::press(Cell cell) {
    const int row = cell.row - corner().row;
    // The bar's column is tested first, since its rows would otherwise count as items.
    if (scrolls() && cell.column == corner().column + width() - 1) {
        scroll_lines(modern::scroll_bar_lines(first_, items_.size(), rows(), row));
        return true;
    }
    const std::size_t k = first_ + static_cast<std::size_t>(row);
    if (k >= items_.size()) return true;
    // The first click on an item highlights it; a click on the item already highlighted chooses
    // it.
    if (k == highlight_) {
        if (on_choose_) on_choose_(k);
        return true;
    }
    move_to_item(static_cast<long>(k));
    return true;
}

bool ListBox::wheel(int steps) {
    scroll_lines(steps * modern::kWheelLines);
    return true;
}

void ListBox::scroll_lines(long lines) {
    first_ = modern::scrolled_by(first_, lines, items_.size(), rows());
    redraw();
}

// The text is wrapped one column short of the width whether or not a bar is needed, so the
// wrapping does not depend on the number of lines it produces.
TextView::TextView(Cell corner, int width, int height, std::string_view text)
    : Control(corner, width, height, "text"),
      lines_(modern::wrapped(text, static_cast<std::size_t>(width > 1 ? width - 1 : 1))) {}

// Text that fits needs no scrolling, so the view then also declines keys, clicks and the wheel.
bool TextView::takes_focus() const {
    return lines_.size() > rows();
}

void TextView::draw() const {
    const ColorScheme& c = style().frame.colors;
    const std::uint8_t normal = modern::attribute(c.text, c.background);
    const auto text_width = static_cast<std::size_t>(width() - 1);
    for (int row = 0; row < height(); ++row) {
        const std::size_t k = first_ + static_cast<std::size_t>(row);
        modern::put_cells(Cell{corner().column, corner().row + row},
                          modern::fitted(k < lines_.size() ? lines_[k] : "", text_width), normal);
    }
    const Cell bar{corner().column + width() - 1, corner().row};
    if (takes_focus())
        modern::draw_scroll_bar(bar, first_, lines_.size(), rows(),
                                modern::attribute(focused() ? c.hotkey : c.border, c.background));
    else
        for (int row = 0; row < height(); ++row)
            modern::put_cells(Cell{bar.column, bar.row + row}, " ", normal);
}

void TextView::scroll_to(long first) {
    scroll_lines(first - static_cast<long>(first_));
}

void TextView::scroll_lines(long lines) {
    first_ = modern::scrolled_by(first_, lines, lines_.size(), rows());
    redraw();
}

bool TextView::key(const Key& key) {
    if (!takes_focus()) return false;
    // The top line plays the part that the highlight has in a list: keys move the text itself.
    const auto to = modern::line_for_key(key, static_cast<long>(first_), static_cast<long>(rows()),
                                         static_cast<long>(lines_.size()));
    if (to) scroll_to(*to);
    return to.has_value();
}

bool TextView::wheel(int steps) {
    if (!takes_focus()) return false;
    scroll_lines(steps * modern::kWheelLines);
    return true;
}

bool TextView::press(Cell cell) {
    if (!takes_focus()) return false;
    if (cell.column == corner().column + width() - 1)
        scroll_lines(
            modern::scroll_bar_lines(first_, lines_.size(), rows(), cell.row - corner().row));
    return true;
}

}  // namespace pickwell
