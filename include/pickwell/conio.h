/// @file
/// The text console: a colour screen of the text mode's size (80x25 at start) with a current
/// window, attribute and cursor, and the keyboard as the program reads it. The functions, in
/// namespace pickwell, and their rules are in the table pickwell/functions/conio.h, declared here.
#pragma once

#include <cstdarg>

#include <pickwell/console_constants.h>
#include <pickwell/text_info.h>

#pragma GCC visibility push(default)

namespace pickwell {

#include <pickwell/functions/as_cxx.h>
#include <pickwell/functions/conio.h>

}  // namespace pickwell

#pragma GCC visibility pop
