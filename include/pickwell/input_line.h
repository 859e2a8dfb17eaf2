/// @file
/// A line of text that the user types and edits.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <pickwell/control.h>

#pragma GCC visibility push(default)

namespace pickwell {

/// One row of `width` cells in which the user types up to `maximum` characters, scrolled
/// sideways when there are more than fit. Keys: characters are put in at the cursor (as many
/// at once as a paste gives), Left, Right, Home and End move it, Backspace takes away the
/// character before it and Delete the one under it; a click puts it on the clicked cell.
/// The text is UTF-8. On a screen that is not a DOS mode it holds any character: a wide one
/// (CJK, an emoji) takes two cells, and a combining mark stays with the character before it,
/// which the cursor, Backspace and Delete take as one character with it. On a DOS mode a
/// character that the screen cannot show is typed as pickwell::kReplacementCell, as everywhere
/// in the modern layer.
class InputLine : public Control {
  public:
    /// An input line at `corner` with `text` (cut to `maximum`) and the cursor at its end.
    /// Throws pickwell::MenuError (bad_size) for a width or maximum below 1.
    InputLine(Cell corner, int width, std::size_t maximum = 255, std::string_view text = {});

    /// The text, UTF-8.
    std::string text() const;
    /// Replaces the text (cut to the maximum) and puts the cursor at its end.
    void set_text(std::string_view text);
    /// Puts UTF-8 `text` in at the cursor as far as the maximum allows, line breaks and tabs
    /// as blanks, and moves the cursor past it; returns the characters put in.
    std::size_t insert(std::string_view text);
    /// The cursor: the number of characters before it (a character with its combining marks
    /// counts once).
    std::size_t position() const { return position_; }
    /// The most characters the line takes.
    std::size_t maximum() const { return maximum_; }
    /// Called after every change of the text.
    void on_change(std::function<void()> handler) { on_change_ = std::move(handler); }

    std::optional<Cell> cursor() const override;

  private:
    void draw() const override;
    bool key(const Key& key) override;
    bool press(Cell cell) override;
    // Keeps the cursor's cell among the shown ones, redraws, and tells of a change.
    void changed(bool text_changed);

    // The cells that each character takes on the screen now.
    std::vector<std::size_t> widths() const;

    std::vector<std::string> characters_;  // the UTF-8 of each, its combining marks with it
    std::size_t maximum_;
    std::size_t position_ = 0;
    std::size_t first_ = 0;  // the first character shown
    std::function<void()> on_change_;
};

}  // namespace pickwell

#pragma GCC visibility pop
