// The console functions, constants and types of <pickwell/conio.h> in the global namespace, as
// programs of the DOS era name them.
#pragma once

#include <pickwell/conio.h>

#include <pickwell/functions/as_using.h>
#include <pickwell/functions/conio.h>
using pickwell::text_info;

// The C library's getpass has the same parameters: the classic name reaches ours through a
// macro. <unistd.h>, which declares the C library's, comes first, so that it is not renamed.
#include <unistd.h>
#define getpass pickwell::getpass

using pickwell::_NOCURSOR;
using pickwell::_NORMALCURSOR;
using pickwell::_SOLIDCURSOR;
using pickwell::BLACK;
using pickwell::BLINK;
using pickwell::BLUE;
using pickwell::BROWN;
using pickwell::BW40;
using pickwell::BW80;
using pickwell::C40;
using pickwell::C4350;
using pickwell::C80;
using pickwell::COLORS;
using pickwell::CYAN;
using pickwell::DARKGRAY;
using pickwell::GREEN;
using pickwell::LASTMODE;
using pickwell::LIGHTBLUE;
using pickwell::LIGHTCYAN;
using pickwell::LIGHTGRAY;
using pickwell::LIGHTGREEN;
using pickwell::LIGHTMAGENTA;
using pickwell::LIGHTRED;
using pickwell::MAGENTA;
using pickwell::MONO;
using pickwell::RED;
using pickwell::text_modes;
using pickwell::WHITE;
using pickwell::YELLOW;
