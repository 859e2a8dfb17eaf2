// The text-mode menu: lays a menu out on the colour text screen, draws it over whatever
// is there (frame, shadow, items, hotkey letters, dividers, the highlight bar), lets the user
// choose an item with keys or the mouse, and takes it away again leaving the screen as it was.
#pragma once

#include <pickwell/conio.h>
#include <pickwell/menu.h>
#include <pickwell/mouse.h>

#pragma GCC visibility push(default)

namespace pickwell {

// Selection results other than a chosen item's hotkey and 0 (nothing chosen).
namespace selection_result {
inline constexpr char kEsc = 27;
// From getoption(char) on a vertical menu whose lr_arrows is ON.
inline constexpr char kRightArrow = static_cast<char>(253);
inline constexpr char kLeftArrow = static_cast<char>(254);
}  // namespace selection_result

// The shape of the text cursor as a code for _setcursortype: 0 hidden, 1 solid block,
// 2 normal, -1 any other shape.
int cursortype();

class txmenu : public menu {
  protected:
    char* buffer;  // the saved screen area while the menu is open
    int old_cursortype;
    unsigned char old_textattr;

    void redisplay(int oldpos, int pos);
    void draw_divider(int n);
    void draw_border();

  public:
    txmenu(int l, int t, int ni, item* list, Orientation orient, void (*optionhandler)(char));
    void open();
    void initialize();
    // The selection result: the chosen item's hotkey, 0 for nothing chosen, 27 for Esc, and
    // from getoption(char) on a vertical menu with lr_arrows ON 253 (right) and 254 (left).
    char getoption();
    char getoption(int mousex, int mousey);
    char getoption(char cmd);
    void setborderwidth(int newwidth);
    void refresh(char oldposhot, char newposhot);
    void close();

  private:
    void cast_shadow();
    void draw_horizontal();
    void draw_vertical();
    // Draws item k on `background`; a divider is left as it is.
    void draw_item(int k, int background);
};

// The graphics-mode sibling of txmenu. Declared for programs that may one day draw menus in a
// graphics mode; it has no implementation and nothing uses it.
class grmenu : public menu {
  protected:
    void* buffer;

    void redisplay(int oldpos, int pos);
    void draw_divider(int n);
    void draw_border();
    void item_outtext(int n);

  public:
    grmenu(int l, int t, int ni, item* list, Orientation orient, void (*optionhandler)(char));
    void open();
    void initialize();
    char getoption();
    char getoption(int mousex, int mousey);
    char getoption(char cmd);
    void setborderwidth(int newwidth);
    void refresh(char oldposhot, char newposhot);
    void close();
};

}  // namespace pickwell

#pragma GCC visibility pop
