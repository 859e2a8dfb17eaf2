// The scenes that the README shows: which program runs, and the keys and mouse moves that bring
// it to the screen worth a picture.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include <pickwell/input_events.h>

namespace tools {

struct Scene {
    std::string_view name;
    int (*program)();
    // Everything the user does before the picture is taken; the last event leaves the program
    // waiting for input with the wanted screen showing.
    std::vector<pickwell::console::InputEvent> (*events)();
};

std::span<const Scene> scenes();
// The scene called `name`, or null.
const Scene* find_scene(std::string_view name);

}  // namespace tools
