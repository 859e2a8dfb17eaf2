#include "hosts/terminal/locale_charset.h"

#include <langinfo.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

namespace pickwell::console::terminal {
namespace {

// The locale that setlocale(LC_CTYPE, "") would choose: the first of these that is set.
std::string_view environment_locale() {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return value;
    }
    return "C";
}

// Asks the C library, which loads the locale's tables to answer (about 150 KB resident).
bool loaded_locale_is_utf8() {
    const char* current = std::setlocale(LC_CTYPE, nullptr);
    const std::string previous = current != nullptr ? current : "C";
    bool utf8 = false;
    if (std::setlocale(LC_CTYPE, "") != nullptr) {
        const std::string_view codeset = nl_langinfo(CODESET);
        utf8 = codeset == "UTF-8" || codeset == "utf8";
    }
    std::setlocale(LC_CTYPE, previous.c_str());
    return utf8;
}

}  // namespace

std::optional<bool> named_codeset_is_utf8(std::string_view locale) {
    if (locale == "C" || locale == "POSIX") return false;
    const std::size_t dot = locale.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    std::string_view codeset = locale.substr(dot + 1);
    codeset = codeset.substr(0, codeset.find('@'));
    // As the C library normalises a codeset's name: letters and digits only, in lower case.
    std::string normal;
    for (const char c : codeset) {
        if (std::isalnum(static_cast<unsigned char>(c)) != 0)
            normal += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return normal == "utf8";
}

bool locale_is_utf8() {
    const std::optional<bool> named = named_codeset_is_utf8(environment_locale());
    return named ? *named : loaded_locale_is_utf8();
}

}  // namespace pickwell::console::terminal
