/// @file
/// A menu that pops up over the screen, lets the user choose one item and goes away again.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pickwell/cell.h>
#include <pickwell/event.h>
#include <pickwell/menu_item.h>

#pragma GCC visibility push(default)

namespace pickwell {

/// A vertical menu at a fixed place. While it is open the user chooses with Up, Down and
/// Enter, a hotkey or a left click, or leaves it with Esc; the screen under it and its shadow
/// comes back when it closes. A check or radio item changes its setting when it is chosen,
/// before its action runs; an item with a submenu shows a marker at its right.
///
/// In a pickwell::EventLoop it is a component too: open() shows it and returns, and while it
/// is open it takes every key and mouse event as choose() would, closing on a choice (then
/// calling the item's action), on Esc and on a click outside it; closed, it takes nothing.
class PopupMenu : public Component {
  public:
    /// A menu whose top left corner is `corner`. Throws pickwell::MenuError when it could
    /// never open: no items, an item without a usable hotkey or with one that its text does
    /// not show, two items with one hotkey, a light background colour, a corner that is no
    /// cell of the screen, or too close to the screen's edge.
    PopupMenu(Cell corner, std::vector<MenuItem> items, const MenuStyle& style = {});
    /// A menu centred on the screen, placed afresh each time it opens so that it stays in the
    /// middle of a screen that changed its size (the terminal-sized one); on a screen too small
    /// for it, it keeps to the top left. Throws pickwell::MenuError as the other constructor
    /// does, but for the corner.
    explicit PopupMenu(std::vector<MenuItem> items, const MenuStyle& style = {});
    /// Closes the menu if open() left it open.
    ~PopupMenu() override;
    /// Takes over `other`'s menu; `other` may then only be destroyed or assigned to.
    PopupMenu(PopupMenu&& other) noexcept;
    /// Takes over `other`'s menu; `other` may then only be destroyed or assigned to.
    PopupMenu& operator=(PopupMenu&& other) noexcept;

    /// Opens the menu, waits until the user chooses an item or presses Esc, closes the menu
    /// and then calls the chosen item's action. Returns the index of the chosen item in the
    /// list given to the constructor, or nothing after Esc. A chosen item with a submenu pops
    /// that up beside it and returns once the submenu has been answered. The action may
    /// destroy the menu or assign a new one to it.
    std::optional<std::size_t> choose();

    /// Opens the menu for an event loop, which hands it the keys and clicks (see the class),
    /// and puts it on top of the loop's components. Throws pickwell::MenuError as choose()
    /// does when it cannot open.
    void open();
    /// Closes the menu that open() opened, and its submenus; the screen under them comes back.
    void close();
    /// Whether open() opened it and it has not closed since.
    bool is_open() const;
    /// Takes every key and mouse event while it is open, as the class describes.
    bool handle(const Event& event) override;

    /// Lets the item at `index` be chosen or not, shown in the inactive colour when not.
    void enable(std::size_t index, bool enabled);
    /// Whether the item at `index` can be chosen.
    bool enabled(std::size_t index) const;
    /// Gives the item at `index` a new UTF-8 text, laying the menu out again. Throws
    /// pickwell::MenuError, leaving the item as it was, when its hotkey does not occur in the
    /// new text or the wider menu would leave the screen.
    void relabel(std::size_t index, const std::string& text);
    /// Turns the setting of the item at `index` on or off, as choosing it would; turning a
    /// radio item on turns the others of its group off.
    void check(std::size_t index, bool checked);
    /// Whether the setting of the item at `index` is on.
    bool checked(std::size_t index) const;
    /// The item under the highlight bar when the menu opens next; the last one chosen.
    std::size_t highlighted() const;
    /// The number of cells across the menu, margin and frame included, without the shadow.
    int width() const;
    /// The number of rows of the menu, without the shadow.
    int height() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace pickwell

#pragma GCC visibility pop
