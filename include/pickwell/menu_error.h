/// @file
/// Why a menu cannot be built or opened.
#pragma once

#include <stdexcept>
#include <string>

#pragma GCC visibility push(default)

namespace pickwell {

/// The reasons for a pickwell::MenuError.
enum class MenuProblem {
    no_items,  ///< the menu has no item, or only dividers
    /// the menu and its shadow would not fit on the screen, or its corner is no cell of it
    off_screen,
    bad_margin,  ///< the margin is not 0, 1 or 2 columns
    /// the background or bar colour of a menu, or the background given to pickwell::draw_text
    /// or pickwell::fill_screen, is not a background colour
    light_background,
    no_hotkey,  ///< an item has no hotkey and its text no letter or digit to take
    /// a hotkey is not a character of the screen, is reserved, or does not occur in its
    /// item's text (where it would be drawn in the hotkey colour)
    hotkey_not_shown,
    duplicate_hotkey,  ///< two items of one menu have the same hotkey (letter case ignored)
    /// a dialog or control is given no room: a width or height below what it needs, or a
    /// maximum length of 0
    bad_size,
};

/// Thrown when a menu, dialog or control cannot be built or opened, with a message that names the problem and
/// the menu or item concerned, and when text is to be drawn on a light background. A menu
/// never silently stays closed.
class MenuError : public std::runtime_error {
  public:
    /// An error for `problem`; `what()` gives `message`.
    MenuError(MenuProblem problem, const std::string& message)
        : std::runtime_error(message), problem_(problem) {}
    /// What is wrong, for a program that reacts to it.
    MenuProblem problem() const noexcept { return problem_; }

  private:
    MenuProblem problem_;
};

}  // namespace pickwell

#pragma GCC visibility pop
