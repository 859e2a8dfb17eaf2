/*
 * Builds the lines of a menu in two passes: the first finds the widest text and the widest right
 * part, the second pads every item to those widths. Dividers are left out of the measuring.
 */
#include "library/modern/item_lines.h"

#include <algorithm>
#include <cstddef>

#include <pickwell/text.h>

namespace pickwell::modern {

namespace {

constexpr char kCheckMark = '\xFB';      // √
constexpr char kRadioMark = '\x04';      // ♦
constexpr char kSubmenuMarker = '\x10';  // ►
constexpr std::size_t kColumnGap = 2;    // blanks at least between an item's text and its right

// An item without a visible mark gets two blanks, so that its text starts in the same column as
// the others.
std::string mark_of(const MenuItem& it) {
    if (!it.checked || it.mark == Mark::none) return "  ";
    return std::string(1, it.mark == Mark::check ? kCheckMark : kRadioMark) + " ";
}

std::string right_of(const MenuItem& it) {
    if (!it.submenu.empty()) return std::string(1, kSubmenuMarker);
    return to_screen_text(it.shortcut.text);
}

}  // namespace

std::vector<std::string> item_lines(const std::vector<MenuItem>& items) {
    // One item that can be marked is enough for the column, even while it is unchecked, so
    // checking it does not shift the texts.
    const bool marks = std::any_of(items.begin(), items.end(),
                                   [](const MenuItem& it) { return it.mark != Mark::none; });
    std::size_t widest_text = 0;
    std::size_t widest_right = 0;
    for (const MenuItem& it : items) {
        if (it.is_divider()) continue;
        widest_text = std::max(widest_text, screen_width(it.text));
        widest_right = std::max(widest_right, right_of(it).size());
    }
    std::vector<std::string> lines;
    for (const MenuItem& it : items) {
        if (it.is_divider()) {
            lines.emplace_back();
            continue;
        }
        std::string line = (marks ? mark_of(it) : "") + to_screen_text(it.text);
        const std::string right = right_of(it);
        if (widest_right > 0) {
            const std::size_t text_end = (marks ? 2 : 0) + widest_text + kColumnGap;
            // Right parts end in the same column. With marks, a widest text of 6 and a widest
            // right part of 6, text_end is 10; "F2" is preceded by padding to 14 and ends at 16.
            line.resize(text_end + widest_right - right.size(), ' ');
            line += right;
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace pickwell::modern
