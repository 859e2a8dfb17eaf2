#include "hosts/terminal/background_erase.h"

#include <cstdlib>

namespace pickwell::console::terminal {

bool erases_in_background_colour(std::string_view term, bool inside_tmux) {
    if (inside_tmux) return true;
    constexpr std::string_view kScreen = "screen";
    if (term.substr(0, kScreen.size()) != kScreen) return true;
    const std::string_view rest = term.substr(kScreen.size());
    if (rest.empty()) return false;
    if (rest.front() != '.' && rest.front() != '-') return true;
    constexpr std::string_view kCapability = "-bce";
    return rest.size() >= kCapability.size() &&
           rest.substr(rest.size() - kCapability.size()) == kCapability;
}

bool erases_in_background_colour() {
    const char* term = std::getenv("TERM");
    return erases_in_background_colour(term != nullptr ? term : "", std::getenv("TMUX") != nullptr);
}

}  // namespace pickwell::console::terminal
