#include "tests/hardening/random_input.h"

#include <cctype>

namespace hardening {
namespace {

using pickwell::console::InputEvent;
using pickwell::console::KeyEvent;
using pickwell::console::MouseEvent;

constexpr int kUnit = 8;                  // mouse driver units per cell
constexpr std::uint8_t kLastScan = 0x58;  // F12

std::string printable(int byte) {
    if (std::isprint(byte)) return std::string("'") + static_cast<char>(byte) + "'";
    return "byte " + std::to_string(byte);
}

}  // namespace

RandomInput::RandomInput(std::uint32_t seed, std::string hotkeys)
    : rng_(seed), hotkeys_(std::move(hotkeys)) {}

int RandomInput::uniform(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(rng_);
}

bool RandomInput::chance(int percent) {
    return uniform(1, 100) <= percent;
}

Action RandomInput::key() {
    const int family = uniform(0, 99);
    if (family < 30) {
        char c = hotkeys_[static_cast<std::size_t>(uniform(0, int(hotkeys_.size()) - 1))];
        if (chance(50)) c = static_cast<char>(std::islower(c) ? std::toupper(c) : std::tolower(c));
        return {pickwell::console::keys::text(std::string(1, c)), "key " + printable(c)};
    }
    if (family < 50) {
        switch (uniform(0, 3)) {
            case 0:
                return {pickwell::console::keys::up(), "Up"};
            case 1:
                return {pickwell::console::keys::down(), "Down"};
            case 2:
                return {pickwell::console::keys::left(), "Left"};
            default:
                return {pickwell::console::keys::right(), "Right"};
        }
    }
    if (family < 58) return {pickwell::console::keys::enter(), "Enter"};
    if (family < 66) return {pickwell::console::keys::esc(), "Esc"};
    if (family < 74) {
        const int repeats = uniform(0, 2);
        return {pickwell::console::keys::alt_tap(repeats),
                "ALT tap, " + std::to_string(repeats) + " repeats"};
    }
    if (family < 80) {
        const char letter = static_cast<char>('a' + uniform(0, 25));
        return {pickwell::console::keys::alt_with(letter), std::string("ALT+") + letter};
    }
    if (family < 90) {
        const int byte = uniform(0, 255);
        return {pickwell::console::keys::text(std::string(1, static_cast<char>(byte))),
                printable(byte)};
    }
    const auto scan = static_cast<std::uint8_t>(uniform(1, kLastScan));
    const bool shift = chance(25), ctrl = chance(25), alt = chance(25);
    return {pickwell::console::keys::stroke(scan, shift, ctrl, alt),
            "scan " + std::to_string(scan) + (shift ? " shift" : "") + (ctrl ? " ctrl" : "") +
                (alt ? " alt" : "")};
}

Action RandomInput::click(const std::optional<Area>& target) {
    int col = uniform(1, pickwell::console::kDefaultScreenSize.cols),
        row = uniform(1, pickwell::console::kDefaultScreenSize.rows);
    if (target && chance(50)) {
        col = uniform(target->left, target->right);
        row = uniform(target->top, target->bottom);
    }
    const int button = chance(85) ? 0 : 1;
    std::vector<InputEvent> events;
    if (chance(20))
        events.push_back(pickwell::console::clicks::move_to(
            uniform(1, pickwell::console::kDefaultScreenSize.cols),
            uniform(1, pickwell::console::kDefaultScreenSize.rows)));
    const auto press = pickwell::console::clicks::at(col, row, button);
    events.insert(events.end(), press.begin(), press.end());
    return {events, std::string(button == 0 ? "left" : "right") + " click at " +
                        std::to_string(col) + "," + std::to_string(row)};
}

std::string typed_characters(const Action& action) {
    std::string typed;
    for (const InputEvent& event : action.events) {
        const auto* key = std::get_if<KeyEvent>(&event);
        if (key == nullptr || key->released || key->code == 0) continue;
        const auto ch = static_cast<std::uint8_t>(key->code & 0xFF);
        const auto scan = static_cast<std::uint8_t>(key->code >> 8);
        if (ch == 0 || (ch == 0xE0 && scan != 0)) continue;
        typed += static_cast<char>(ch);
    }
    return typed;
}

std::optional<CellAt> left_press(const Action& action) {
    for (const InputEvent& event : action.events) {
        const auto* mouse = std::get_if<MouseEvent>(&event);
        if (mouse != nullptr && (mouse->buttons & 1) != 0)
            return CellAt{mouse->x / kUnit + 1, mouse->y / kUnit + 1};
    }
    return std::nullopt;
}

}  // namespace hardening
