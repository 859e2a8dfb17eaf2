#include <pickwell/menu_bar.h>

#include <memory>
#include <stdexcept>
#include <utility>

#include <pickwell/conio.h>
#include <pickwell/input_events.h>
#include <pickwell/interrupts.h>
#include <pickwell/keyboard_layout.h>
#include <pickwell/keyboard_state.h>
#include <pickwell/menu_error.h>
#include <pickwell/mouse.h>
#include <pickwell/scan_codes.h>

#include "library/modern/bar_screen.h"
#include "library/modern/menu_panel.h"
#include "library/modern/modal_dialogs.h"

namespace pickwell {

namespace {

constexpr int kKeyboardVector = 9;
// What the ALT hook puts in front of the keys to wake the bar once ALT has been pressed and
// released alone; a key may give it too, which the hook's flag tells apart.
constexpr int kWakeUpByte = 0xFF;

std::vector<MenuItem> titles_of(const std::vector<PullDown>& pulldowns) {
    std::vector<MenuItem> titles;
    for (const PullDown& p : pulldowns)
        titles.push_back(MenuItem{p.title, p.hotkey});
    return titles;
}

MenuStyle bar_look(const BarStyle& style) {
    MenuStyle look;
    look.colors = style.colors;
    look.border = Border::none;
    look.margin = 0;
    look.shadow = false;
    return look;
}

// The scan code of the key that types ASCII `byte`, or 0.
std::uint8_t scan_of(unsigned char byte) {
    const auto key = console::key_for_ascii(byte);
    return key ? key->scan : 0;
}

// Whether an extended key with scan code `scan` is a letter typed with ALT held.
bool alt_letter(std::uint8_t scan) {
    for (unsigned char c = 'a'; c <= 'z'; ++c)
        if (scan_of(c) == scan) return true;
    return false;
}

// The bar and its open pull-downs, and what a key or click does to them.
struct BarState {
    modern::Panel bar;
    modern::BarScreen bar_screen{bar};
    std::vector<std::unique_ptr<modern::Panel>> pulldowns;
    std::vector<modern::Panel*> open;  // the open pull-downs, innermost last
    bool active = false;
    bool stopping = false;
    bool alt_seen = false;    // set by the hook for the wake-up byte it puts in front
    bool in_loop = false;     // an event loop waits: the hook only notes ALT, it puts no byte
    bool alt_tapped = false;  // ALT was tapped alone while the loop waited
    bool alt_alone = false;   // ALT is down and no key has been typed with it yet
    Action chosen_action;     // to run once the event is handled and the hook is gone
    std::vector<std::string> title_hints;
    StatusLine* status = nullptr;
    // Expires with the bar, so that run() sees an action or a key handler destroy it.
    std::shared_ptr<char> alive = std::make_shared<char>();

    BarState(const std::vector<PullDown>& list, const BarStyle& style)
        : bar(Cell{1, 1}, titles_of(list), HORZ, bar_look(style), modern::Panel::Placement::exact,
              "the menu bar") {
        for (const PullDown& p : list)
            title_hints.push_back(p.hint);
        for (std::size_t k = 0; k < list.size(); ++k)
            pulldowns.push_back(std::make_unique<modern::Panel>(
                Cell{bar.item_column(k), 2}, list[k].items, VERT, style.pulldowns,
                modern::Panel::Placement::keep_on_screen,
                "the pull-down \"" + list[k].title + "\""));
        for (const auto& pulldown : pulldowns)
            pulldown->report_arrows();
    }

    modern::Panel& innermost() { return open.empty() ? bar : *open.back(); }

    void activate() {
        if (active) return;
        active = true;
        bar.highlight(bar.highlighted());
    }

    void close_above(std::size_t depth) {
        while (open.size() > depth) {
            open.back()->close();
            open.pop_back();
        }
    }

    void leave() {
        close_above(0);
        if (active && bar.is_open()) bar.unhighlight();
        active = false;
    }

    void push(modern::Panel& panel) {
        panel.open();
        open.push_back(&panel);
    }

    void open_pulldown(std::size_t k) {
        close_above(0);
        active = true;
        bar.highlight(k);
        push(*pulldowns[k]);
    }

    // Item k of the menu `depth` levels up (0 the bar) was chosen.
    void chosen(std::size_t depth, std::size_t k) {
        if (depth == 0) return open_pulldown(k);
        modern::Panel& panel = *open[depth - 1];
        close_above(depth);
        if (modern::Panel* sub = panel.submenu(k)) return push(*sub);
        leave();
        chosen_action = panel.choose(k).action;
    }

    // The item at `path` of the pull-downs: its panel and its index there.
    std::pair<modern::Panel*, std::size_t> item_at(const std::vector<std::size_t>& path) const {
        if (path.size() < 2)
            throw std::out_of_range("an item's path names a pull-down and an item");
        modern::Panel* panel = pulldowns.at(path[0]).get();
        for (std::size_t level = 1; level + 1 < path.size(); ++level) {
            panel = panel->submenu(path[level]);  // throws for an index past the menu's items
            if (panel == nullptr) throw std::out_of_range("an item on the path has no submenu");
        }
        if (path.back() >= panel->size()) throw std::out_of_range("no such item on the path");
        return {panel, path.back()};
    }

    // Chooses the item whose shortcut `key` is, in `panel` or deeper; whether there was one.
    bool shortcut(modern::Panel& panel, const Key& key) {
        for (std::size_t k = 0; k < panel.size(); ++k) {
            const MenuItem& it = panel.item(k);
            if (modern::Panel* sub = panel.submenu(k)) {
                if (shortcut(*sub, key)) return true;
                continue;
            }
            const Shortcut& s = it.shortcut;
            if (!it.enabled || !s.bound() || s.character != key.character ||
                (s.character == 0 && s.scan != key.scan))
                continue;
            chosen_action = panel.choose(k).action;
            return true;
        }
        return false;
    }

    bool shortcut(const Key& key) {
        for (const auto& pulldown : pulldowns)
            if (shortcut(*pulldown, key)) return true;
        return false;
    }

    // What the status line shows for the highlight as it is now.
    void show_hint() {
        if (status == nullptr) return;
        if (!active) return status->show_hint({});
        if (open.empty()) return status->show_hint(title_hints[bar.highlighted()]);
        status->show_hint(innermost().item(innermost().highlighted()).hint);
    }

    // The innermost menu answered a key with `result`.
    void answered(char result) {
        const std::size_t depth = open.size();
        if (result == 0) return;
        if (result == selection_result::kEsc) {
            if (depth == 0) return leave();
            return close_above(depth - 1);
        }
        if (result == selection_result::kLeftArrow || result == selection_result::kRightArrow) {
            const bool right = result == selection_result::kRightArrow;
            if (!right && depth > 1) return close_above(depth - 1);
            const std::size_t n = pulldowns.size();
            return open_pulldown((bar.highlighted() + (right ? 1 : n - 1)) % n);
        }
        chosen(depth, innermost().highlighted());
    }

    std::optional<Key> extended_key(std::uint8_t scan) {
        if (scan == console::scan::kF10) {
            if (active)
                leave();
            else
                activate();
            return std::nullopt;
        }
        for (std::size_t k = 0; k < pulldowns.size(); ++k) {
            const auto hotkey = static_cast<unsigned char>(bar.engine().i_list[k].hotkey);
            // A letter's key with no character is that letter with ALT held.
            if (scan != 0 && scan_of(hotkey) == scan) {
                open_pulldown(k);
                return std::nullopt;
            }
        }
        if (!active) return Key{0, scan};
        // ALT with a letter that no title takes is the program's, also while the bar is active.
        if (alt_letter(scan)) {
            leave();
            return Key{0, scan};
        }
        if (open.empty() && scan == console::scan::kDown) {
            open_pulldown(bar.highlighted());
            return std::nullopt;
        }
        ungetch(scan);  // the menu reads the second byte itself
        answered(innermost().engine().getoption('\0'));
        return std::nullopt;
    }

    // A key read byte by byte, the scan code of an extended key after its 0.
    std::optional<Key> key(int byte) {
        if (byte == 0) return typed(Key{0, static_cast<std::uint8_t>(getch())});
        return typed(Key{static_cast<std::uint8_t>(byte), 0});
    }

    // A key: the bar's, an item's shortcut, or the program's (returned).
    std::optional<Key> typed(Key k) {
        std::optional<Key> left = bar_key(k);
        if (left && shortcut(*left)) return std::nullopt;
        return left;
    }

    std::optional<Key> bar_key(Key k) {
        if (k.character == kWakeUpByte && alt_seen) {
            alt_seen = false;
            activate();
            return std::nullopt;
        }
        if (k.character == 0) return extended_key(k.scan);
        if (!active) return k;
        answered(innermost().engine().getoption(static_cast<char>(k.character)));
        return std::nullopt;
    }

    // Whether the bar takes a mouse event of an event loop, acting on a left press.
    bool mouse_event(const Event& event) {
        const auto* press = std::get_if<MousePress>(&event);
        if (press == nullptr || press->button != MouseButton::left) return active;
        constexpr int kUnits = console::kMouseUnitsPerCell;
        const int x = kUnits * (press->cell.column - 1), y = kUnits * (press->cell.row - 1);
        if (!active && !bar.under_pointer(x, y)) return false;
        click(x, y);
        return true;
    }

    // A left press at driver position (x, y): the innermost menu under it takes it.
    void click(int x, int y) {
        for (std::size_t depth = open.size() + 1; depth-- > 0;) {
            modern::Panel& panel = depth == 0 ? bar : *open[depth - 1];
            if (!panel.under_pointer(x, y)) continue;
            close_above(depth);
            if (panel.engine().getoption(x, y) != 0) chosen(depth, panel.highlighted());
            return;
        }
        leave();
    }
};

// The bar waiting for input, which the ALT hook wakes; null while none waits.
BarState* waiting_bar = nullptr;
interrupt_handler chained = nullptr;

// Wakes the waiting bar when ALT is released with no key typed while it was down. The hook runs
// before the keyboard BIOS takes the event, so the shift state before and after the chained
// call tells the press and the release of ALT apart, and a key typed with ALT shows as a key
// that the BIOS put into the empty buffer.
void alt_hook() {
    BarState* bar = waiting_bar;
    const bool held_before = alt_key_held();
    const bool key_before = kbhit() != 0;
    chained();
    if (bar == nullptr || bar->active) return;
    const bool held_after = alt_key_held();
    if (!held_before && held_after) {
        bar->alt_alone = true;
    } else if (held_before && held_after) {
        if (!key_before && kbhit() != 0) bar->alt_alone = false;
    } else if (held_before && std::exchange(bar->alt_alone, false)) {
        if (bar->in_loop)
            bar->alt_tapped = true;
        else
            bar->alt_seen = ungetch(kWakeUpByte) == kWakeUpByte || bar->alt_seen;
    }
}

// Puts the ALT hook in front of the keyboard BIOS while a bar waits for input.
class AltHook {
  public:
    explicit AltHook(BarState& bar) {
        waiting_bar = &bar;
        chained = getvect(kKeyboardVector);
        setvect(kKeyboardVector, alt_hook);
    }
    ~AltHook() {
        setvect(kKeyboardVector, chained);
        waiting_bar = nullptr;
    }
    AltHook(const AltHook&) = delete;
    AltHook& operator=(const AltHook&) = delete;
};

// Runs the item chosen while the last event was handled, if any: it may read keys itself,
// e.g. through a pop-up, without the bar's hook; it may redraw the screen, the bar's row
// included, and it may destroy the bar. Returns whether the bar is still there.
bool run_chosen(BarState& state) {
    const Action action = std::move(state.chosen_action);
    state.chosen_action = nullptr;
    if (!action) return true;
    const std::weak_ptr<char> alive = state.alive;
    action();
    return !alive.expired();
}

}  // namespace

struct MenuBar::Impl : BarState {
    using BarState::BarState;
    std::optional<AltHook> hook;  // while an event loop waits
    bool hidden = false;          // hide() was called last, not show()
};

MenuBar::MenuBar(std::vector<PullDown> pulldowns, const BarStyle& style)
    : impl_(std::make_unique<Impl>(pulldowns, style)) {}

MenuBar::~MenuBar() {
    hide();
}

void MenuBar::show() {
    impl_->hidden = false;
    if (!impl_->active) impl_->bar_screen.show();
}

void MenuBar::hide() {
    impl_->hidden = true;
    impl_->leave();
    impl_->bar_screen.hide();
}

std::optional<Key> MenuBar::handle_next() {
    show();
    std::optional<Key> unused;
    {
        AltHook hook(*impl_);
        for (;;) {
            if (kbhit()) {
                unused = impl_->key(getch());
                break;
            }
            if (mouse.TimesPressed(LEFT) != 0) {
                impl_->click(mouse.x(), mouse.y());
                break;
            }
        }
    }
    impl_->show_hint();
    const bool acted = static_cast<bool>(impl_->chosen_action);
    if (run_chosen(*impl_) && acted) show();
    return unused;
}

bool MenuBar::handle(const Event& event) {
    bool taken = false;
    if (const auto* key = std::get_if<Key>(&event))
        taken = !impl_->typed(*key).has_value();
    else if (std::holds_alternative<MousePress>(event) ||
             std::holds_alternative<MouseRelease>(event) ||
             std::holds_alternative<MouseMove>(event) || std::holds_alternative<MouseWheel>(event))
        taken = impl_->mouse_event(event);
    impl_->show_hint();
    run_chosen(*impl_);  // the bar may be gone now
    return taken;
}

void MenuBar::waiting(bool before_wait) {
    Impl& state = *impl_;
    state.in_loop = before_wait;
    if (!before_wait) {
        state.hook.reset();
        if (std::exchange(state.alt_tapped, false)) state.activate();
        return;
    }
    // A modal dialog takes the keys and may cover the bar's row: the bar stays as it is.
    if (modern::modal_dialogs() > 0) return;
    if (!state.hidden) show();
    // One bar watches ALT at a time: the topmost in the loop, which is told first.
    if (waiting_bar == nullptr) state.hook.emplace(state);
}

void MenuBar::run(const std::function<void(Key)>& unused_key) {
    // An action or `unused_key` may destroy the bar, and this object with it.
    const std::weak_ptr<char> alive = impl_->alive;
    impl_->stopping = false;
    for (;;) {
        const std::optional<Key> key = handle_next();
        if (alive.expired()) return;
        if (key && unused_key) unused_key(*key);
        if (alive.expired() || impl_->stopping) return;
    }
}

void MenuBar::stop() {
    impl_->stopping = true;
}

bool MenuBar::active() const {
    return impl_->active;
}

std::size_t MenuBar::open_pulldowns() const {
    return impl_->open.size();
}

void MenuBar::enable(const std::vector<std::size_t>& path, bool enabled) {
    const auto [panel, k] = impl_->item_at(path);
    panel->enable(k, enabled);
}

void MenuBar::relabel(const std::vector<std::size_t>& path, const std::string& text) {
    const auto [panel, k] = impl_->item_at(path);
    panel->relabel(k, text);
}

void MenuBar::check(const std::vector<std::size_t>& path, bool checked) {
    const auto [panel, k] = impl_->item_at(path);
    panel->check(k, checked);
}

bool MenuBar::checked(const std::vector<std::size_t>& path) const {
    const auto [panel, k] = impl_->item_at(path);
    return panel->checked(k);
}

void MenuBar::show_hints_on(StatusLine* line) {
    impl_->status = line;
    impl_->show_hint();
}

}  // namespace pickwell
