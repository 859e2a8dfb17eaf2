// Whether the user's locale (LC_CTYPE from the environment) encodes text as UTF-8.
#pragma once

#include <optional>
#include <string_view>

namespace pickwell::console::terminal {

// Looks at the environment's locale without keeping it: the program's own locale stays as it was,
// so character classification of code page 437 bytes does not change. A locale whose name says
// its codeset ("en_GB.UTF-8", "C", "POSIX") is judged by its name; one whose name does not
// ("en_US", "de_DE@euro") is asked of the C library.
bool locale_is_utf8();

// Whether a locale's name says UTF-8; nothing when it names no codeset.
std::optional<bool> named_codeset_is_utf8(std::string_view locale);

}  // namespace pickwell::console::terminal
