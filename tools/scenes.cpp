#include "tools/scenes.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include <pickwell/headless_host.h>

#include "fulltour/fulltour.h"
#include "quicktour/quicktour.h"

namespace tools {
namespace {

namespace keys = pickwell::console::keys;
namespace clicks = pickwell::console::clicks;
using Events = std::vector<pickwell::console::InputEvent>;

Events in_order(std::initializer_list<Events> steps) {
    Events all;
    for (const Events& step : steps)
        all.insert(all.end(), step.begin(), step.end());
    return all;
}

// Past the introduction, the bar moved to the second item, the pointer resting beside the menu.
Events quicktour_menu() {
    return in_order({keys::enter(), keys::down(), {clicks::move_to(50, 12)}});
}

// The opening box dismissed and the menu bar woken with ALT.
Events fulltour_started() {
    return in_order({keys::enter(), keys::alt_tap()});
}

// The sample menu recoloured through Options > Colors (cyan background, blue frame, white text),
// then Options and its Colors menu open again over it.
Events fulltour_pulldown() {
    return in_order({fulltour_started(),
                     keys::text("OCkC"),
                     keys::text("OCBB"),
                     keys::text("OCTW"),
                     keys::text("OC"),
                     {clicks::move_to(70, 22)}});
}

// Help > Getting around demo, the largest of the help screens.
Events fulltour_help() {
    return in_order({fulltour_started(), keys::text("HG"), {clicks::move_to(72, 24)}});
}

constexpr std::array kScenes{
    Scene{"quicktour-menu", quicktour::main, quicktour_menu},
    Scene{"fulltour-pulldown", fulltour::main, fulltour_pulldown},
    Scene{"fulltour-help", fulltour::main, fulltour_help},
};

}  // namespace

std::span<const Scene> scenes() {
    return kScenes;
}

const Scene* find_scene(std::string_view name) {
    const auto found = std::ranges::find(kScenes, name, &Scene::name);
    return found == kScenes.end() ? nullptr : &*found;
}

}  // namespace tools
