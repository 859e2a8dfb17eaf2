#include <pickwell/menu_item.h>

#include <cctype>
#include <stdexcept>
#include <string>

namespace pickwell {

namespace {

constexpr std::uint8_t kF1Scan = 0x3B;
constexpr int kFunctionKeys = 10;

}  // namespace

MenuItem MenuItem::divider() {
    MenuItem divider;
    divider.line = true;
    divider.enabled = false;
    return divider;
}

Shortcut Shortcut::ctrl(char letter) {
    const int upper = std::toupper(static_cast<unsigned char>(letter));
    if (upper < 'A' || upper > 'Z')
        throw std::invalid_argument(std::string("Shortcut::ctrl takes a letter, not '") + letter +
                                    "'");
    return Shortcut{std::string("Ctrl+") + static_cast<char>(upper),
                    static_cast<std::uint8_t>(upper - 'A' + 1), 0};
}

Shortcut Shortcut::function_key(int n) {
    if (n < 1 || n > kFunctionKeys)
        throw std::invalid_argument("Shortcut::function_key takes 1 to 10, not " +
                                    std::to_string(n));
    return Shortcut{"F" + std::to_string(n), 0, static_cast<std::uint8_t>(kF1Scan + n - 1)};
}

}  // namespace pickwell
