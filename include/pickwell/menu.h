// The half of a menu that does not depend on how it is drawn: its items, place and size,
// colours, frame and shadow settings, the highlight bar's position, the hotkey letters, whether
// it is open, and the handler that a program attaches to it.
#pragma once

#pragma GCC visibility push(default)

namespace pickwell {

enum Boolean { FALSE, TRUE };
enum Status { OFF, ON };
enum Orientation { HORZ, VERT };

// One menu entry. An item whose hotkey is '-' is a divider line in a vertical menu.
struct item {
    const char* name;  // shown with its own surrounding blanks; owned by the program
    char hotkey;       // its first occurrence in `name` is drawn in the hotkey colour
    Boolean active;    // the constructor marks every item of its copy active
};

class menu {
  public:
    int left;    // screen column of the leftmost cell
    int top;     // screen row of the top row
    int right;   // screen column of the rightmost cell (the shadow reaches two further)
    int bottom;  // screen row of the bottom row (the shadow reaches one further)
    int back_color;
    int text_color;
    int border_color;
    int hotkey_color;
    int bar_color;
    int inactive_text_color;
    Status shadow;
    Orientation orientation;
    Status lr_arrows;  // ON: Left and Right end a one-key selection of a vertical menu
    int border_style;  // 0 none, 1 single lines, 2 double lines
    int outerwidth;    // 0, 1 or 2 columns between the menu's edge and its items
    int startpos;      // the item under the bar when the menu opens
    int current_pos;   // the item under the bar while the menu is open
    int char_width;
    int char_height;
    int bar_height;
    int num_items;
    item* i_list;  // the menu's own copy of the item table
    int* hotpos;   // offset in each item's name of its hotkey letter
    int* end;      // horizontal menus: the item-area column just past each item
    Boolean opened;
    Boolean initialized;
    void (*handler)(char);

    menu(int l, int t, int ni, item* list, Orientation orient, void (*optionhandler)(char));
    ~menu();
    menu(const menu&) = delete;
    menu& operator=(const menu&) = delete;

    // A negative colour leaves that colour as it is.
    void setcolors(int newtext, int newborder, int newback, int newhotkey, int newbar,
                   int newinactivetext);
    void setborderstyle(int newstyle);
    void setopenpos(char hotkey);
    // The hotkey of the item under the bar; 0 for a menu without items.
    char getcurrentpos() { return num_items > 0 ? i_list[current_pos].hotkey : '\0'; }
    int getrightcoord() { return right; }
    int getbottomcoord() { return bottom; }
    void shadowon() { shadow = ON; }
    void shadowoff() { shadow = OFF; }
    void makeactive(char hotkey);
    void makeinactive(char hotkey);
    void setlr_arrows(Status newstatus) { lr_arrows = newstatus; }
    int isopened() { return opened; }

  private:
    // The index of the first item whose hotkey is `hotkey` (exact comparison), or -1.
    int find(char hotkey) const;
};

}  // namespace pickwell

#pragma GCC visibility pop
