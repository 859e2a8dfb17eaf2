/// @file
/// A line along the bottom of the screen that says what the highlighted item does.
#pragma once

#include <string>

#include <pickwell/color.h>

#pragma GCC visibility push(default)

namespace pickwell {

/// The screen's bottom row as a status line: its own text (say the keys that matter), or while
/// a menu bar that shows its hints on it is active, the hint of the item under the highlight.
/// It draws when its text changes; the program calls show() after drawing over it.
class StatusLine {
  public:
    /// A line that shows UTF-8 `text`, in `colors.text` on `colors.background` (a background
    /// colour: pickwell::MenuError otherwise).
    explicit StatusLine(std::string text = {}, const ColorScheme& colors = {});

    /// Draws the line across the bottom row: one blank, the text shown now, blanks to the end.
    void show() const;
    /// Changes the line's own text and draws it unless a hint is shown.
    void set_text(std::string text);
    /// Shows `hint` instead of the line's own text; an empty one shows the own text again.
    /// Draws only when what is shown changes.
    void show_hint(const std::string& hint);
    /// The text shown now: the hint, or the line's own text.
    const std::string& shown() const { return hint_.empty() ? text_ : hint_; }

  private:
    std::string text_;
    std::string hint_;
    ColorScheme colors_;
};

}  // namespace pickwell

#pragma GCC visibility pop
