#include <pickwell/popup_menu.h>

#include <utility>

#include "library/modern/menu_panel.h"

namespace pickwell {

struct PopupMenu::Impl {
    modern::Panel panel;

    Impl(Cell corner, const std::vector<MenuItem>& items, const MenuStyle& style)
        : panel(corner, items, VERT, style, modern::Panel::Placement::exact, "the pop-up menu") {}
};

namespace {

// Lets the user choose in the open `panel`, and in the submenus of the items chosen there.
// Returns the chosen item with a submenu's choice closed again, or null after Esc.
const MenuItem* choose_in(modern::Panel& panel) {
    for (;;) {
        if (panel.engine().getoption() == selection_result::kEsc) return nullptr;
        const std::size_t k = panel.highlighted();
        panel.engine().startpos = static_cast<int>(k);  // the bar stays there for next time
        modern::Panel* sub = panel.submenu(k);
        if (sub == nullptr) return &panel.item(k);
        sub->open();
        const MenuItem* chosen = choose_in(*sub);
        sub->close();
        if (chosen != nullptr) return chosen;
    }
}

}  // namespace

PopupMenu::PopupMenu(Cell corner, std::vector<MenuItem> items, const MenuStyle& style)
    : impl_(std::make_unique<Impl>(corner, items, style)) {}

PopupMenu::~PopupMenu() = default;
PopupMenu::PopupMenu(PopupMenu&&) noexcept = default;
PopupMenu& PopupMenu::operator=(PopupMenu&&) noexcept = default;

std::optional<std::size_t> PopupMenu::choose() {
    modern::Panel& panel = impl_->panel;
    panel.open();
    const MenuItem* chosen = choose_in(panel);
    panel.close();
    if (chosen == nullptr) return std::nullopt;
    // The action may destroy or rebuild this menu, its own item with it: it runs from a copy,
    // and nothing of the menu is touched once it has begun.
    const std::size_t index = panel.highlighted();
    const Action action = chosen->action;
    if (action) action();
    return index;
}

void PopupMenu::enable(std::size_t index, bool enabled) {
    impl_->panel.enable(index, enabled);
}

bool PopupMenu::enabled(std::size_t index) const {
    return impl_->panel.enabled(index);
}

std::size_t PopupMenu::highlighted() const {
    return impl_->panel.highlighted();
}

int PopupMenu::width() const {
    return impl_->panel.engine().right - impl_->panel.engine().left + 1;
}

int PopupMenu::height() const {
    return impl_->panel.engine().bottom - impl_->panel.engine().top + 1;
}

}  // namespace pickwell
