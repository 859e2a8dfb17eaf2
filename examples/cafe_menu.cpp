#include "cafe_menu.h"

#include <string>
#include <utility>
#include <vector>

#include <pickwell/pickwell.h>

namespace {

using pickwell::Color;

// What the actions change: the drinks ordered so far.
struct Order {
    std::vector<std::string> drinks;

    std::string summary() const {
        if (drinks.empty()) return "Nothing ordered yet.";
        std::string text = std::to_string(drinks.size()) + " ordered, last: " + drinks.back();
        return text + ".";
    }
};

void show_status(const Order& order) {
    const std::string line = order.summary();
    pickwell::draw_text({4, 20}, line + std::string(60 - pickwell::screen_width(line), ' '),
                        Color::white, Color::blue);
}

}  // namespace

int cafe_menu() {
    Order order;
    // The pop-up's items, with their hotkeys: each orders its drink.
    const std::vector<std::pair<std::string, char32_t>> drinks = {
        {"Café", U'C'}, {"Thé vert", U'T'}, {"Chocolat chaud", U'h'}, {"Jus d'orange", U'J'}};
    std::vector<pickwell::MenuItem> drink_items;
    for (const auto& [name, hotkey] : drinks)
        drink_items.push_back({name, hotkey, [&order, name = name] {
                                   order.drinks.push_back(name);
                                   show_status(order);
                               }});
    pickwell::PopupMenu drink_menu({30, 8}, drink_items);

    pickwell::MenuBar bar({
        {"Order",
         0,
         {{"Drinks", 0, [&] { drink_menu.choose(); }},
          {"Cancel last", 0,
           [&] {
               if (!order.drinks.empty()) order.drinks.pop_back();
               show_status(order);
           }},
          pickwell::MenuItem::divider(),
          {"Quit", 0, [&] { bar.stop(); }}}},
        {"Help",
         0,
         {{"About", 0,
           [] {
               pickwell::draw_text({4, 22}, "A café on the modern layer of Pickwell.",
                                   Color::yellow, Color::blue);
           }}}},
    });

    pickwell::show_cursor(false);
    pickwell::fill_screen(Color::blue);
    pickwell::draw_text({4, 4}, "ALT, F10 or a click on the bar opens the menus.", Color::white,
                        Color::blue);
    pickwell::draw_text({4, 5}, "Order > Drinks pops up the drinks; Order > Quit ends.",
                        Color::white, Color::blue);
    show_status(order);
    bar.run();

    pickwell::show_cursor(true);
    pickwell::fill_screen(Color::black);
    return 0;
}
