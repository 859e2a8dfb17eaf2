// The menu library and its console as programs of the DOS era name them: every class, constant,
// function and variable of <pickwell/txmenu.h>, <pickwell/conio.h>, <pickwell/interrupts.h>,
// <pickwell/dos.h> and <pickwell/bios.h> in the global namespace, for code written in that
// style. New code can include those headers instead and use the names in namespace pickwell.
#pragma once

#include <pickwell/classic_bios.h>
#include <pickwell/classic_conio.h>
#include <pickwell/classic_dos.h>
#include <pickwell/txmenu.h>

// The menu library.
using pickwell::Boolean;
using pickwell::cursortype;
using pickwell::FALSE;
using pickwell::grmenu;
using pickwell::HORZ;
using pickwell::item;
using pickwell::LEFT;
using pickwell::menu;
using pickwell::Mouse;
using pickwell::mouse;
using pickwell::OFF;
using pickwell::ON;
using pickwell::Orientation;
using pickwell::RIGHT;
using pickwell::Status;
using pickwell::TRUE;
using pickwell::txmenu;
using pickwell::VERT;
namespace selection_result = pickwell::selection_result;
