/*
 * Edits one row of text held as a list of screen characters, each a UTF-8 string with its
 * combining marks, so that the cursor and deletions step over whole characters rather than bytes.
 * Keys, clicks and insertions change the list or the cursor index and then go through changed(),
 * which scrolls the row, redraws it and reports a new text. The cursor and the first shown
 * character are indexes into the list, while screen columns are worked out from widths() when
 * needed. Between calls the first shown index is never past the cursor, and the cursor is never
 * past the end of the list.
 */
#include <pickwell/input_line.h>

#include <algorithm>
#include <numeric>

#include <pickwell/menu_error.h>
#include <pickwell/scan_codes.h>
#include <pickwell/text.h>

#include "library/modern/cells.h"
#include "library/modern/text_cells.h"
#include "text/char_width.h"
#include "text/cp437.h"
#include "text/utf8.h"

namespace pickwell {

namespace {

constexpr std::uint8_t kBackspace = 8;

std::string utf8_of(std::u32string_view text) {
    std::string out;
    for (const char32_t c : text)
        out += pickwell::text::utf8_encode(c);
    return out;
}

// The characters of `text` as the screen shows them, each as UTF-8 with its combining marks:
// on a DOS mode each a code page 437 character (the replacement cell for the others).
std::vector<std::string> characters_of(std::string_view text, bool unicode) {
    const std::vector<modern::TextCell> cells = modern::text_cells(text, unicode);
    std::vector<std::string> characters;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const modern::TextCell& cell = cells[k];
        // A cell without text of its own has only its code page 437 byte, which is turned into
        // Unicode first.
        characters.push_back(cell.text.empty() ? pickwell::text::utf8_encode(
                                                     pickwell::text::cp437_to_unicode(cell.byte))
                                               : utf8_of(cell.text));
        if (cell.wide) ++k;  // its right half
    }
    return characters;
}

// The number of bytes of the combining marks that `text` begins with.
std::size_t leading_marks(std::string_view text) {
    std::size_t length = 0;
    while (length < text.size()) {
        const pickwell::text::Utf8Decoded decoded =
            pickwell::text::utf8_decode(text.substr(length));
        // A length of zero or less must end the loop too, or it would never move on.
        if (decoded.length <= 0 || pickwell::text::char_width(decoded.value) != 0) break;
        length += static_cast<std::size_t>(decoded.length);
    }
    return length;
}

}  // namespace

// The maximum counts characters, not bytes or columns, so a wide character or one with marks
// counts once.
InputLine::InputLine(Cell corner, int width, std::size_t maximum, std::string_view text)
    : Control(corner, width, 1, "input line"), maximum_(maximum) {
    if (maximum == 0)
        throw MenuError(MenuProblem::bad_size,
                        "the input line at column " + std::to_string(corner.column) + ", row " +
                            std::to_string(corner.row) + " takes no characters: its maximum is 0");
    set_text(text);
}

std::string InputLine::text() const {
    return std::accumulate(characters_.begin(), characters_.end(), std::string());
}

void InputLine::set_text(std::string_view text) {
    characters_.clear();
    // Both indexes go back to 0 before insert(), which uses the cursor as a place in the now empty
    // list. The cursor ends up behind the new text.
    position_ = 0;
    first_ = 0;
    insert(text);
}

std::size_t InputLine::insert(std::string_view text) {
    std::string flat;
    // A carriage return is dropped and a line feed becomes a blank, so a CR LF pair leaves one
    // blank and the text stays on one row.
    for (const char c : text)
        if (c != '\r') flat += c == '\n' || c == '\t' ? ' ' : c;
    const bool unicode = modern::unicode_screen();
    // Marks at the start belong to the character before the cursor, where the screen shows them.
    const std::size_t marks = leading_marks(flat);
    // With no character before the cursor, or on a DOS mode, the marks are dropped: the substr()
    // below skips them either way. Marks that are attached count neither against the maximum nor
    // in the result.
    const bool marked = marks > 0 && unicode && position_ > 0;
    if (marked) characters_[position_ - 1] += flat.substr(0, marks);
    std::vector<std::string> added = characters_of(std::string_view(flat).substr(marks), unicode);
    // Only what fits is kept, from the front: with a maximum of 10 and 8 characters held, 2 of 5
    // new ones go in. The subtraction cannot wrap, since the list grows nowhere else.
    added.resize(std::min(added.size(), maximum_ - characters_.size()));
    characters_.insert(characters_.begin() + static_cast<std::ptrdiff_t>(position_), added.begin(),
                       added.end());
    position_ += added.size();
    changed(marked || !added.empty());
    return added.size();
}

// Gives each character's columns, 2 for a wide one. They are measured anew on each call because
// they depend on the present screen mode.
std::vector<std::size_t> InputLine::widths() const {
    const bool unicode = modern::unicode_screen();
    std::vector<std::size_t> widths;
    widths.reserve(characters_.size());
    for (const std::string& character : characters_)
        widths.push_back(modern::text_cells(character, unicode).size());
    return widths;
}

std::optional<Cell> InputLine::cursor() const {
    const std::vector<std::size_t> w = widths();
    const std::size_t before =
        std::accumulate(w.begin() + static_cast<std::ptrdiff_t>(first_),
                        w.begin() + static_cast<std::ptrdiff_t>(position_), std::size_t{0});
    return Cell{corner().column + static_cast<int>(before), corner().row};
}

void InputLine::draw() const {
    const auto width = static_cast<std::size_t>(this->width());
    std::string shown;
    // A character takes at least one column, so no more than `width` of them can show. Wide ones
    // may need more columns than that, so put_text() gets the width as well.
    for (std::size_t k = first_; k < characters_.size() && k < first_ + width; ++k)
        shown += characters_[k];
    modern::put_text(corner(), shown, width,
                     modern::attribute(style().field_text, style().field_background));
}

bool InputLine::key(const Key& key) {
    // A key with neither code is known by its scan code alone. Cursor keys count as handled even
    // when the cursor cannot move, and they leave the switch for changed(false), which scrolls and
    // redraws without reporting a new text.
    if (key.character == 0 && key.unicode == 0) {
        switch (key.scan) {
            case console::scan::kLeft:
                if (position_ > 0) --position_;
                break;
            case console::scan::kRight:
                if (position_ < characters_.size()) ++position_;
                break;
            case console::scan::kHome:
                position_ = 0;
                break;
            case console::scan::kEnd:
                position_ = characters_.size();
                break;
            case console::scan::kDelete:
                if (position_ == characters_.size()) return true;
                characters_.erase(characters_.begin() + static_cast<std::ptrdiff_t>(position_));
                changed(true);
                return true;
            default:
                return false;
        }
        changed(false);
        return true;
    }
    // Backspace has to be caught before the test of key.text(), which is 0 for control characters
    // and would turn it away.
    if (key.character == kBackspace) {
        if (position_ == 0) return true;
        characters_.erase(characters_.begin() + static_cast<std::ptrdiff_t>(--position_));
        changed(true);
        return true;
    }
    if (key.text() == 0) return false;  // Enter, Esc, Tab and Ctrl with a letter are the dialog's
    insert(key.utf8());
    return true;
}

bool InputLine::press(Cell cell) {
    // The character on the clicked cell, the right half of a wide one included.
    const std::vector<std::size_t> w = widths();
    // Widths are taken off until the rest falls inside a character. With widths 1, 2, 1 and a
    // click at offset 2, 1 is left after the first, which is less than 2, so the cursor goes to
    // the wide one. A click past the text puts it at the end.
    auto column = static_cast<std::size_t>(std::max(0, cell.column - corner().column));
    position_ = first_;
    while (position_ < characters_.size() && column >= w[position_])
        column -= w[position_++];
    changed(false);
    return true;
}

void InputLine::changed(bool text_changed) {
    // The cursor's cell is one of the shown ones; the last one is kept for it at the end.
    const std::vector<std::size_t> w = widths();
    const auto width = static_cast<std::size_t>(this->width());
    // This comes before the sum, whose range would run backwards if the cursor were left of the
    // first shown character.
    if (position_ < first_) first_ = position_;
    std::size_t before =
        std::accumulate(w.begin() + static_cast<std::ptrdiff_t>(first_),
                        w.begin() + static_cast<std::ptrdiff_t>(position_), std::size_t{0});
    // Characters leave at the left until the cursor's column is inside. With width 5 and five
    // narrow characters before the cursor, 5 >= 5 drops one and the cursor stands at offset 4, the
    // last cell.
    while (before >= width && first_ < position_)
        before -= w[first_++];
    redraw();
    // The callback runs last, when the text, cursor and scrolling already agree.
    if (text_changed && on_change_) on_change_();
}

}  // namespace pickwell
