// One menu of the modern layer on the classic engine: the UTF-8 items converted to a table of
// screen text with checked hotkeys, the txmenu drawn from it, and the panels of the items'
// submenus. Internal to the library.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <pickwell/menu_item.h>
#include <pickwell/popup_menu.h>
#include <pickwell/txmenu.h>

#include "library/modern/text_cells.h"

namespace pickwell::modern {

class Panel {
  public:
    // How the corner is taken: as given, failing when the menu would leave the screen, or moved
    // left and up as far as it takes to fit.
    // keep_on_screen and centred place the menu afresh each time it opens, on the screen as it
    // is then (the terminal-sized screen changes its size); a centred one ignores the corner.
    enum class Placement { exact, keep_on_screen, centred };

    // Throws MenuError when the menu could never open; `name` says which menu in the message.
    Panel(Cell corner, const std::vector<MenuItem>& items, Orientation orientation,
          const MenuStyle& style, Placement placement, const std::string& name);
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    txmenu& engine() { return *menu_; }
    const txmenu& engine() const { return *menu_; }
    const MenuItem& item(std::size_t k) const { return items_[k]; }
    std::size_t size() const { return items_.size(); }
    // The panel of item k's submenu; null when it has none. Throws std::out_of_range when there
    // is no item k.
    Panel* submenu(std::size_t k) { return submenus_.at(k).get(); }

    // Makes Left and Right end a key's selection here and in every submenu.
    void report_arrows();

    // Item k was chosen: a check item turns over, a radio item turns on and the rest of its
    // group off. Returns the item as it is now.
    const MenuItem& choose(std::size_t k);
    // Gives item k a new text (its hotkey must occur in it) or turns its setting on or off,
    // laying the menu out again; an open menu is drawn again. Throws MenuError as the
    // constructor does, and std::out_of_range when there is no item k.
    void relabel(std::size_t k, const std::string& text);
    void check(std::size_t k, bool checked);
    bool checked(std::size_t k) const { return items_.at(k).checked; }
    // Opens the menu; throws MenuError if it stays closed.
    void open();
    void close() { menu_->close(); }
    bool is_open() const { return menu_->opened != FALSE; }

    // The item under the highlight bar.
    std::size_t highlighted() const { return static_cast<std::size_t>(menu_->current_pos); }
    // Puts the bar on item k, redrawing it when the menu is open.
    void highlight(std::size_t k);
    // Takes the bar off an open menu's items without moving it.
    void unhighlight();
    void enable(std::size_t k, bool enabled);
    bool enabled(std::size_t k) const { return items_.at(k).enabled; }

    // The screen column where item k of a horizontal menu begins, and the screen row of item k
    // of a vertical one.
    int item_column(std::size_t k) const;
    int item_row(std::size_t k) const;
    // Whether a left press at driver position (x, y) aims at the menu.
    bool under_pointer(int x, int y) const;

  private:
    // Makes the txmenu and the submenus' panels from items_, keeping the highlight.
    void build();
    // Lays the menu out again with `items` (their submenus' items taken from the present
    // submenus); items that cannot be laid out throw and leave the menu as it was.
    void rebuild(std::vector<MenuItem> items);
    // The table of screen names and hotkey bytes that the txmenu is made from.
    void build_table(Orientation orientation, const std::string& name);
    // Colours, frame, margin and shadow, the layout, the items that cannot be chosen.
    void lay_out(const MenuStyle& style);
    void build_submenus(const MenuStyle& style);
    // Moves the menu to its place on the screen as it is now.
    void place();
    // Shows the characters beyond code page 437 of the items the engine drew as replacement
    // cells.
    void show_glyphs();

    Cell corner_;
    Orientation orientation_;
    MenuStyle style_;
    Placement placement_;
    std::string name_;
    bool arrows_ = false;
    std::vector<MenuItem> items_;
    std::vector<std::string> names_;            // the screen text that the table points to
    std::vector<std::vector<TextCell>> cells_;  // each item's cells, where some show glyphs
    std::vector<pickwell::item> table_;
    std::unique_ptr<txmenu> menu_;
    std::vector<std::unique_ptr<Panel>> submenus_;
};

}  // namespace pickwell::modern
