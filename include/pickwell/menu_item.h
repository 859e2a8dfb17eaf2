/// @file
/// The entries of a menu and how a menu looks.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <pickwell/color.h>

#pragma GCC visibility push(default)

namespace pickwell {

/// What an item does when it is chosen. It may carry any state, e.g. a lambda that captures
/// the program's objects by reference.
using Action = std::function<void()>;

/// How an item of a pop-up or pull-down shows that it is on.
enum class Mark {
    none,   ///< it is no setting
    check,  ///< a setting of its own, turned on and off by choosing it: a check mark when on
    /// one of a group of settings of which one is on, chosen by choosing it: a diamond on
    /// the one that is on. A group is a run of radio items between dividers.
    radio,
};

/// A key that chooses an item from anywhere while the menu bar is not active, and its name
/// shown at the right of the item, e.g. "Ctrl+S" or "F2".
struct Shortcut {
    /// Shown at the item's right; an item without one shows nothing there.
    std::string text;
    /// The character that the key gives (19 for Ctrl+S), or 0 for an extended key.
    std::uint8_t character = 0;
    /// The scan code of an extended key (60 for F2); 0 otherwise.
    std::uint8_t scan = 0;

    /// Ctrl with `letter` (A-Z, either case), named "Ctrl+" and the capital letter.
    static Shortcut ctrl(char letter);
    /// Function key `n` (1-10), named "F" and the number.
    static Shortcut function_key(int n);
    /// Whether the shortcut has a key.
    bool bound() const { return character != 0 || scan != 0; }
};

/// One entry of a menu: a line of a pop-up or pull-down, or a title of a menu bar's
/// pull-down (see pickwell::PullDown).
struct MenuItem {
    /// UTF-8; shown with one blank on either side.
    std::string text;
    /// The key that chooses the item, and whose first occurrence in `text` is drawn in the
    /// hotkey colour; letters match either case. It must occur in `text`, so that the user
    /// sees it (a menu throws pickwell::MenuError otherwise). 0 takes the first ASCII letter
    /// or digit of `text`.
    char32_t hotkey = 0;
    /// Called when the item is chosen, after the menus have closed. May be empty.
    Action action = {};
    /// Whether the item can be chosen; one that cannot is shown in the inactive colour.
    bool enabled = true;
    /// Items of a further pull-down that the item opens beside its menu instead of acting.
    std::vector<MenuItem> submenu = {};
    /// Whether the item is a line across the menu between groups of items instead, never
    /// chosen; only pop-ups and pull-downs have them.
    bool line = false;
    /// Whether the item is a setting, and of which kind; only in pop-ups and pull-downs.
    Mark mark = Mark::none;
    /// Whether the setting is on. Choosing a check item turns it over, choosing a radio item
    /// turns it on and the others of its group off, before the action runs.
    bool checked = false;
    /// A key that chooses the item, shown at its right; only menu bars' pull-downs bind it.
    Shortcut shortcut = {};
    /// A line about the item that a pickwell::StatusLine shows while it is highlighted.
    std::string hint = {};

    /// A divider: an item that is a line.
    static MenuItem divider();
    /// Whether this item is a divider.
    bool is_divider() const { return line; }
};

/// The frame of a menu.
enum class Border {
    none,         ///< no frame: a blank margin
    single_line,  ///< single lines
    double_line,  ///< double lines
};

/// How a pop-up or pull-down looks.
struct MenuStyle {
    /// The menu's colours.
    ColorScheme colors = {};
    /// The frame, drawn in the margin; none when the margin is 0.
    Border border = Border::single_line;
    /// 0, 1 or 2 columns between the menu's edge and its items (one row above and below
    /// unless 0).
    int margin = 2;
    /// A shadow two columns to the right and one row below the menu.
    bool shadow = true;
};

}  // namespace pickwell

#pragma GCC visibility pop
