// The formatted console input and output behind cprintf and cscanf, taking their arguments as a
// va_list, for the C functions of the same names in the DOS platform library, which is why the
// shared library exports them.
#pragma once

#include <cstdarg>

namespace pickwell::console {

[[gnu::visibility("default")]] int format_to_console(const char* format, va_list args);
[[gnu::visibility("default")]] int scan_from_console(const char* format, va_list args);

}  // namespace pickwell::console
