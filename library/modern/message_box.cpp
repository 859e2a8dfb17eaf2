/*
 * Sizes a modal box from its buttons, text and title and the screen as it is now, runs it, and
 * returns the index of the button that ended it. message_box() refuses bad arguments and buttons
 * too wide for the screen before it makes the Dialog, then wraps the text, places the view and the
 * buttons, and runs the box on the caller's event loop. confirm() and inform() are calls to it
 * with fixed buttons.
 */
#include <algorithm>
#include <stdexcept>

#include <pickwell/dialog.h>
#include <pickwell/list_box.h>
#include <pickwell/menu_error.h>
#include <pickwell/text.h>

#include "library/modern/cells.h"

namespace pickwell {

namespace {

constexpr std::size_t kWidestText = 60;  // columns of text before it is broken
constexpr int kButtonGap = 2;
constexpr int kShadowColumns = 2;
// Rows of the box that are not text: the frame's two, a blank above and below the text, the
// buttons' row; and the shadow's.
constexpr int kRowsBesideText = 5;
constexpr int kShadowRows = 1;

// Counts a label's cells plus 4 and the gap after it, then takes the last gap off: "Yes" and "No"
// give 9 + 8 - 2 = 15. An empty list would give -2, so callers must refuse that first.
int buttons_width(const std::vector<std::string>& buttons) {
    int total = 0;
    for (const std::string& b : buttons)
        total += static_cast<int>(screen_width(b)) + 4 + kButtonGap;
    return total - kButtonGap;
}

}  // namespace

std::optional<std::size_t> message_box(EventLoop& loop, std::string_view title,
                                       std::string_view text,
                                       const std::vector<std::string>& buttons,
                                       std::size_t default_button,
                                       std::optional<std::size_t> cancel_button,
                                       const DialogStyle& style) {
    const std::string name = "the message box \"" + std::string(title) + "\"";
    if (buttons.empty()) throw MenuError(MenuProblem::no_items, name + " has no buttons");
    // The larger index is the one reported: when either is out of range, the larger certainly is.
    if (default_button >= buttons.size() || (cancel_button && *cancel_button >= buttons.size()))
        throw std::out_of_range(
            name + " has no button " +
            std::to_string(std::max(default_button, cancel_button.value_or(0))));
    const int margin = std::max(1, style.frame.margin);
    // The columns left for the buttons once the shadow, the margins and the blank column on either
    // side are taken: with a margin of 1 on 80 columns, 80 - 2 - 2 - 2 = 74.
    const int room = modern::screen_columns() - kShadowColumns - 2 * margin - 2;
    const int row_of_buttons = buttons_width(buttons);
    if (row_of_buttons > room)
        throw MenuError(MenuProblem::no_items,
                        "the buttons of " + name + " need " + std::to_string(row_of_buttons) +
                            " columns; the screen has room for " + std::to_string(room));
    // One column less than the buttons get, kept for the scroll bar. The floor of 2 is applied
    // before the cast, as a negative room would become a huge unsigned width.
    const std::size_t text_room =
        std::min<std::size_t>(kWidestText, static_cast<std::size_t>(std::max(2, room - 1)));
    const std::vector<std::string> lines = modern::wrapped(text, text_room);
    int text_width = 0;
    for (const std::string& line : lines)
        text_width = std::max(text_width, static_cast<int>(line.size()));
    // On 25 rows at most 25 - 5 - 1 = 19 rows of text show; the view still gets the whole text.
    const int text_rows = std::min(static_cast<int>(lines.size()),
                                   modern::screen_rows() - kRowsBesideText - kShadowRows);
    // One blank column either side inside the frame; the text's last column is its scroll bar.
    const int inside =
        std::max({text_width + 1, row_of_buttons, static_cast<int>(screen_width(title)) + 2}) + 2;

    DialogStyle look = style;
    // The margin raised to at least 1 goes into the style too, so that the frame drawn agrees with
    // the sizes worked out from it.
    look.frame.margin = margin;
    Dialog box(std::string(title), inside + 2 * margin, text_rows + kRowsBesideText, std::nullopt,
               look);
    box.add<TextView>(Cell{2, 2}, text_width + 1, text_rows, text);
    // Centres the buttons: with 30 columns inside and 15 of buttons the first begins at column 8,
    // and the odd spare column falls on the right.
    int column = 1 + (inside - row_of_buttons) / 2;
    std::vector<Button*> made;
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        // The text fills rows 2 to text_rows + 1 and one blank row follows, hence + 3. Each
        // button's result is its index, which is what the caller gets back.
        made.push_back(
            &box.add_button(Cell{column, text_rows + 3}, buttons[k], static_cast<int>(k)));
        column += made.back()->width() + kButtonGap;
    }
    box.set_default(*made[default_button]);
    box.focus(*made[default_button]);
    if (cancel_button) box.set_cancel(static_cast<int>(*cancel_button));
    const std::optional<int> result = box.run(loop);
    if (!result) return std::nullopt;
    return static_cast<std::size_t>(*result);
}

bool confirm(EventLoop& loop, std::string_view question, std::string_view title,
             const DialogStyle& style) {
    // "No" is the cancel button, and an empty result does not equal 0 either, so only "Yes" gives
    // true.
    return message_box(loop, title, question, {"Yes", "No"}, 0, 1, style) == 0u;
}

void inform(EventLoop& loop, std::string_view title, std::string_view text,
            const DialogStyle& style) {
    message_box(loop, title, text, {"OK"}, 0, 0, style);
}

}  // namespace pickwell
