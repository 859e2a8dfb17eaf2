// The screen text of the lines of a pop-up or pull-down: a column of marks when any item is a
// setting, the items' texts, and at the right each item's shortcut or a submenu's marker, the
// column lined up across the menu. Internal to the library.
#pragma once

#include <string>
#include <vector>

#include <pickwell/menu_item.h>

namespace pickwell::modern {

// The cells (code page 437) of each item's line, without the blank at either end; a divider's
// line is empty.
std::vector<std::string> item_lines(const std::vector<MenuItem>& items);

}  // namespace pickwell::modern
