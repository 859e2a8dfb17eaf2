// Whether the user's locale (LC_CTYPE from the environment) encodes text as UTF-8.
#pragma once

namespace pickwell::console::terminal {

// Looks at the environment's locale without keeping it: the program's own locale stays as it was,
// so character classification of code page 437 bytes does not change.
bool locale_is_utf8();

}  // namespace pickwell::console::terminal
