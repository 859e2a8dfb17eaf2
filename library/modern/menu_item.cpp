#include <pickwell/menu_item.h>

namespace pickwell {

MenuItem MenuItem::divider() {
    MenuItem divider;
    divider.line = true;
    divider.enabled = false;
    return divider;
}

}  // namespace pickwell
