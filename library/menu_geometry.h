// Where the parts of a laid-out menu lie on the screen, and which item a position or a step of
// the bar reaches. Internal to the library; coordinates are 1-based screen cells unless said.
#pragma once

#include <cstddef>

#include <pickwell/menu.h>

namespace pickwell {

namespace geometry {

struct Rect {
    int left, top, right, bottom;
};

std::size_t cells(const Rect& r);

// `value` held to the range of int: a menu's far edges are worked out from its corner, which a
// program may put anywhere, and such a menu only has to fail saved_area_fits().
int clamped(long long value);

// The rectangle inside the frame, or the whole menu when it has no outer width: the console
// window in which the items are written.
Rect item_area(const menu& m);
// The menu rectangle with the shadow band: two columns to the right, one row below.
Rect saved_area(const menu& m);
// The menu rectangle moved two columns right and one row down.
Rect shadow_area(const menu& m);
// Whether the saved area lies on the screen, so that open() can restore it exactly.
bool saved_area_fits(const menu& m);

// The rectangle, in mouse driver units and inclusive, in which a left press aims at the menu.
Rect pointer_area(const menu& m);
bool in_pointer_area(const menu& m, int x, int y);
// The item under a position inside the pointer area.
int item_under(const menu& m, int x, int y);

// A divider is a line across a vertical menu; horizontal menus have none.
bool is_divider(const menu& m, int k);
// The window column where item k of a horizontal menu begins.
int item_start(const menu& m, int k);
// The item one step from `pos` in `direction` (+1 or -1), wrapping around the list and
// stepping over dividers; `pos` itself when every other item is a divider.
int step(const menu& m, int pos, int direction);
// The item under the bar when the menu opens: startpos, or the first item after it that is not
// a divider.
int opening_position(const menu& m);

// ASCII a-z to A-Z; every other byte stays as it is.
unsigned char fold(int byte);
// The first item whose folded hotkey equals the folded key, or -1; a vertical menu's '-'
// matches nothing.
int find_folded(const menu& m, int key);

}  // namespace geometry

}  // namespace pickwell
