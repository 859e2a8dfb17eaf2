/// @file
/// A menu bar along the top row with a pull-down under each title.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pickwell/event.h>
#include <pickwell/menu_item.h>
#include <pickwell/status_line.h>

#pragma GCC visibility push(default)

namespace pickwell {

/// A title on the bar and the pull-down that it opens.
struct PullDown {
    /// UTF-8; shown with one blank on either side.
    std::string title;
    /// The letter that opens the pull-down with ALT held, and while the bar is active alone;
    /// 0 takes the first ASCII letter or digit of `title`.
    char32_t hotkey = 0;
    /// The pull-down's items; an item with a submenu opens a further pull-down beside it.
    std::vector<MenuItem> items;
    /// A line about the pull-down that a pickwell::StatusLine shows while its title is
    /// highlighted and its pull-down closed.
    std::string hint = {};
};

/// How a menu bar looks.
struct BarStyle {
    /// The bar's colours (its border colour is not used).
    ColorScheme colors = {};
    /// How its pull-downs look.
    MenuStyle pulldowns = {};
};

/// A menu bar on row 1 whose titles open pull-downs, and deeper pull-downs from items with a
/// submenu: a dialogue of open menus, the innermost of which takes the keys.
///
/// The bar becomes active with ALT pressed and released with no other key (where the terminal
/// reports ALT alone), with F10, with ALT and a title's hotkey (which opens that pull-down at
/// once), or with a left click on a title. ALT with any other letter is the program's key.
/// While it is active: a hotkey or Enter chooses in the innermost menu, Up and Down move in a
/// pull-down and Down opens the highlighted title's; Left and Right move along the bar, also
/// from an open pull-down to its neighbour's; Esc closes the innermost pull-down or leaves the
/// bar; F10 leaves the bar. A left click chooses any item on the bar or in an open pull-down,
/// closing what lies above it; a click elsewhere closes every pull-down. Choosing an item
/// closes every pull-down, leaves the bar and calls the item's action; a check or radio item
/// changes its setting first (see pickwell::MenuItem::checked).
///
/// While the bar is not active, the key of an item's shortcut chooses that item, as long as
/// it can be chosen; pull-downs show each shortcut's text at the item's right, and a marker
/// at the right of an item that opens a submenu.
///
/// In a pickwell::EventLoop the bar is a component: it takes the keys and clicks above, and
/// while it is active every mouse event; a click elsewhere while it is not active, the keys it
/// leaves and every other event reach the program. The bar shows itself before the loop waits,
/// unless hide() was called, and watches ALT while it waits.
class MenuBar : public Component {
  public:
    /// A bar with the titles in order from the left. Throws pickwell::MenuError when any of
    /// its menus could never open (see pickwell::PopupMenu) or the titles do not fit on a row.
    explicit MenuBar(std::vector<PullDown> pulldowns, const BarStyle& style = {});
    ~MenuBar() override;

    /// Draws the bar on row 1, saving the cells it covers. On a shown bar that the program has
    /// drawn over (say by filling the screen), what it drew there becomes the text under the
    /// bar, and the bar is drawn again; handle_next() does this too, before it waits and after
    /// an action.
    void show();
    /// Closes every pull-down and takes the bar away: each cell it covers shows again what
    /// the program last drew there, and no other cell changes. The destructor does the same.
    void hide();

    /// Waits for one key or left click and acts on it as the class describes. Returns the key
    /// when the bar did not take it: any key while the bar is not active, and ALT with a
    /// letter that no title takes (which also leaves an active bar); nothing otherwise.
    std::optional<Key> handle_next();
    /// Shows the bar and calls handle_next() until an action calls stop(); keys that the bar
    /// leaves go to `unused_key` when it is given. An action or `unused_key` may destroy the
    /// bar, which ends run() too.
    void run(const std::function<void(Key)>& unused_key = {});
    /// Makes run() return once the present event has been handled.
    void stop();

    /// Acts on a key or a mouse event of an pickwell::EventLoop as the class describes;
    /// whether the bar took it. A chosen item's action runs before it returns, and may destroy
    /// the bar.
    bool handle(const Event& event) override;
    /// Shows the bar and watches ALT while the loop waits.
    void waiting(bool before_wait) override;

    /// Whether the bar is active: its highlight shown, a pull-down possibly open.
    bool active() const;
    /// The number of menus open above the bar: 0 with no pull-down.
    std::size_t open_pulldowns() const;
    /// Lets the item at `path` be chosen or not: the index of the pull-down, then the index of
    /// the item in it, then (for submenus) in each deeper one.
    void enable(const std::vector<std::size_t>& path, bool enabled);
    /// Gives the item at `path` (as for enable()) a new UTF-8 text, laying its menu out again.
    /// Throws pickwell::MenuError, leaving the item as it was, when the item's hotkey does not
    /// occur in the new text or the wider menu would leave the screen.
    void relabel(const std::vector<std::size_t>& path, const std::string& text);
    /// Turns the setting of the item at `path` on or off, as choosing it would; turning a
    /// radio item on turns the others of its group off.
    void check(const std::vector<std::size_t>& path, bool checked);
    /// Whether the setting of the item at `path` is on.
    bool checked(const std::vector<std::size_t>& path) const;
    /// Shows on `line` the hint of the item under the highlight while the bar is active, and
    /// the line's own text otherwise; null shows hints nowhere. The line must outlive the
    /// bar or be taken away from it first.
    void show_hints_on(StatusLine* line);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace pickwell

#pragma GCC visibility pop
