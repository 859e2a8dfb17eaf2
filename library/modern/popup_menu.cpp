#include <pickwell/popup_menu.h>

#include <utility>
#include <variant>
#include <vector>

#include <pickwell/conio.h>
#include <pickwell/input_events.h>

#include "library/modern/menu_panel.h"

namespace pickwell {

struct PopupMenu::Impl {
    modern::Panel panel;
    std::vector<modern::Panel*> open;  // while open() holds it open: it, then its submenus

    Impl(Cell corner, const std::vector<MenuItem>& items, const MenuStyle& style,
         modern::Panel::Placement placement = modern::Panel::Placement::exact)
        : panel(corner, items, VERT, style, placement, "the pop-up menu") {}
};

namespace {

// Lets the user choose in the open `panel`, and in the submenus of the items chosen there.
// Returns the panel and index of the chosen item with a submenu's choice closed again, or
// null after Esc.
std::pair<modern::Panel*, std::size_t> choose_in(modern::Panel& panel) {
    for (;;) {
        if (panel.engine().getoption() == selection_result::kEsc) return {nullptr, 0};
        const std::size_t k = panel.highlighted();
        panel.engine().startpos = static_cast<int>(k);  // the bar stays there for next time
        modern::Panel* sub = panel.submenu(k);
        if (sub == nullptr) return {&panel, k};
        sub->open();
        const auto chosen = choose_in(*sub);
        sub->close();
        if (chosen.first != nullptr) return chosen;
    }
}

}  // namespace

PopupMenu::PopupMenu(Cell corner, std::vector<MenuItem> items, const MenuStyle& style)
    : impl_(std::make_unique<Impl>(corner, items, style)) {}

PopupMenu::PopupMenu(std::vector<MenuItem> items, const MenuStyle& style)
    : impl_(std::make_unique<Impl>(Cell{1, 1}, items, style, modern::Panel::Placement::centred)) {}

PopupMenu::~PopupMenu() {
    if (impl_) close();
}

PopupMenu::PopupMenu(PopupMenu&&) noexcept = default;
PopupMenu& PopupMenu::operator=(PopupMenu&&) noexcept = default;

std::optional<std::size_t> PopupMenu::choose() {
    modern::Panel& panel = impl_->panel;
    panel.open();
    const auto [chosen_panel, chosen_index] = choose_in(panel);
    panel.close();
    if (chosen_panel == nullptr) return std::nullopt;
    // The action may destroy or rebuild this menu, its own item with it: it runs from a copy,
    // and nothing of the menu is touched once it has begun.
    const std::size_t index = panel.highlighted();
    const Action action = chosen_panel->choose(chosen_index).action;
    if (action) action();
    return index;
}

void PopupMenu::enable(std::size_t index, bool enabled) {
    impl_->panel.enable(index, enabled);
}

bool PopupMenu::enabled(std::size_t index) const {
    return impl_->panel.enabled(index);
}

void PopupMenu::relabel(std::size_t index, const std::string& text) {
    impl_->panel.relabel(index, text);
}

void PopupMenu::check(std::size_t index, bool checked) {
    impl_->panel.check(index, checked);
}

bool PopupMenu::checked(std::size_t index) const {
    return impl_->panel.checked(index);
}

std::size_t PopupMenu::highlighted() const {
    return impl_->panel.highlighted();
}

void PopupMenu::open() {
    if (is_open()) return;
    impl_->panel.open();
    impl_->open.push_back(&impl_->panel);
    raise();  // above what was there before it, a menu bar too
}

void PopupMenu::close() {
    auto& open = impl_->open;
    for (; !open.empty(); open.pop_back())
        open.back()->close();
}

bool PopupMenu::is_open() const {
    return !impl_->open.empty();
}

bool PopupMenu::handle(const Event& event) {
    auto& open = impl_->open;
    if (open.empty()) return false;
    char result = 0;
    if (const auto* key = std::get_if<Key>(&event)) {
        if (key->character == 0) ungetch(key->scan);  // the menu reads the second byte itself
        result = open.back()->engine().getoption(static_cast<char>(key->character));
    } else if (const auto* press = std::get_if<MousePress>(&event)) {
        if (press->button != MouseButton::left) return true;
        constexpr int kUnits = console::kMouseUnitsPerCell;
        const int x = kUnits * (press->cell.column - 1), y = kUnits * (press->cell.row - 1);
        while (!open.empty() && !open.back()->under_pointer(x, y)) {
            open.back()->close();
            open.pop_back();
        }
        if (open.empty()) return true;  // a click outside closes the menu
        result = open.back()->engine().getoption(x, y);
    } else {
        return std::holds_alternative<MouseRelease>(event) ||
               std::holds_alternative<MouseMove>(event) ||
               std::holds_alternative<MouseWheel>(event);
    }
    if (result == 0) return true;
    modern::Panel& panel = *open.back();
    if (result == selection_result::kEsc) {
        panel.close();
        open.pop_back();
        return true;
    }
    const std::size_t k = panel.highlighted();
    panel.engine().startpos = static_cast<int>(k);  // the bar stays there for next time
    if (modern::Panel* sub = panel.submenu(k)) {
        sub->open();
        open.push_back(sub);
        return true;
    }
    // The action may destroy or rebuild this menu: it runs from a copy, once the menus closed.
    close();
    const Action action = panel.choose(k).action;
    if (action) action();
    return true;
}

int PopupMenu::width() const {
    return impl_->panel.engine().right - impl_->panel.engine().left + 1;
}

int PopupMenu::height() const {
    return impl_->panel.engine().bottom - impl_->panel.engine().top + 1;
}

}  // namespace pickwell
