// The opening screen and the three help screens.
#include <initializer_list>

#include "fulltour/contact.h"
#include "fulltour/fulltour.h"
#include "fulltour/infobox.h"

namespace fulltour {
namespace {

constexpr int kBoxColor = 3;     // cyan
constexpr int kFrameColor = 15;  // white
constexpr int kTextColor = 0;    // black

// Texts that end without a line break fill their row exactly; the console's wrap then starts
// the next text on the following row.
void show(infobox& box, const char* title, std::initializer_list<const char*> texts) {
    box.open();
    box.draw_border(kFrameColor, title, " Press any key to continue ");
    textcolor(kTextColor);
    for (const char* text : texts)
        cputs(text);
    box.wait();
    box.close();
}

}  // namespace

void opening_screen() {
    infobox box(14, 4, 66, 20, kBoxColor);
    // Hidden for good, so that only a key dismisses this box.
    mouse.Hide();
    show(box, "",
         {
             "\r\nThis is a demonstration program for the Pickwell\r\n",
             "menu class. The purpose of this demo is to:\r\n",
             "      1) serve as an example of how to use\r\n",
             "         Pickwell in a program, and\r\n",
             "      2) show some of the menu formats available\r\n",
             "         in Pickwell.\r\n\n",
             "Activate top menu bar by pressing <ALT> key or by",
             "left click of mouse on the menu. Once activated,\r\n",
             "menu items may be selected by left mouse click,\r\n",
             "by highlighted hotkeys, or by positioning\r\n",
             "highlight bar with arrow keys and pressing\r\n",
             "<ENTER> key.",
         });
}

void aboutpickwell() {
    infobox box(10, 5, 65, 16, kBoxColor);
    show(box, " About Pickwell ",
         {
             "\r\nPickwell is a menuing class for C++. It provides\r\n",
             "the programmer with a simple yet versatile tool for\r\n",
             "incorporating pop-up and pull-down menus in an\r\n",
             "application. Pickwell has many features that allow\r\n",
             "customized menus to suit the needs and styles of\r\n",
             "individual programs. For more information about the\r\n",
             "features and operation of Pickwell, see the\r\n",
             "PICKWELL.DOC file distributed with this program.",
         });
}

void gettingaround() {
    infobox box(10, 3, 67, 23, kBoxColor);
    show(box, " Getting Around Demo ",
         {
             "\r\nMenus display a highlight bar when active. You may\r\n",
             "select a menu item in any of three ways:\r\n",
             "     1) Use arrow keys to position highlight bar over\r\n",
             "        desired menu option and press <ENTER>.\r\n",
             "     2) Use mouse to postion mouse cursor over desired",
             "        menu item and click left button of mouse.\r\n",
             "     3) Press 'hot key' for desired menu item.  Hot\r\n",
             "        key is highlighted in each item name.\r\n",
             "\r\nTo activate the menu bar at the top of the screen,\r\n",
             "either click on one of the items with left button\r\n",
             "of mouse or press <ALT> key.\r\n",
             "\r\nYou may move between topmost set of pull-down\r\n",
             "menus with left and right arrow keys.  Also, you\r\n",
             "may activate a parent menu item with the left mouse\r\n",
             "button. Press <ESC> key to exit from a menu.",
         });
}

void techsupport() {
    infobox box(40, 5, 76, 17, kBoxColor);
    show(box, " Technical Support ",
         {
             "\r\nFor questions regarding Pickwell,",
             "contact Fernhill Software:\r\n\n",
             " Mail:   ",
             contact::kAddressLine1,
             "\r\n",
             "         ",
             contact::kAddressLine2,
             "\r\n\n",
             " Phone:  ",
             contact::kPhone,
             "\r\n\n",
             " E-mail: ",
             contact::kEmail,
         });
}

}  // namespace fulltour
