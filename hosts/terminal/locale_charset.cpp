#include "hosts/terminal/locale_charset.h"

#include <langinfo.h>

#include <clocale>
#include <string>
#include <string_view>

namespace pickwell::console::terminal {

bool locale_is_utf8() {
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

}  // namespace pickwell::console::terminal
