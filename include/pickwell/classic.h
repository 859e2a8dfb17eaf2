// The menu library and its console as programs of the DOS era name them: every class, constant,
// function and variable of <pickwell/txmenu.h>, <pickwell/conio.h> and <pickwell/interrupts.h> in
// the global namespace, for code written in that style. New code can include those headers instead
// and use the names in namespace pickwell.
#pragma once

#include <pickwell/conio.h>
#include <pickwell/interrupts.h>
#include <pickwell/txmenu.h>

// The console.
using pickwell::_setcursortype;
using pickwell::_wscroll;
using pickwell::clreol;
using pickwell::clrscr;
using pickwell::cputs;
using pickwell::getch;
using pickwell::gettext;
using pickwell::gettextinfo;
using pickwell::gotoxy;
using pickwell::kbhit;
using pickwell::movetext;
using pickwell::putch;
using pickwell::puttext;
using pickwell::text_info;
using pickwell::textattr;
using pickwell::textbackground;
using pickwell::textcolor;
using pickwell::ungetch;
using pickwell::wherex;
using pickwell::wherey;
using pickwell::window;

// Software interrupts and the vector table.
using pickwell::BYTEREGS;
using pickwell::code_address;
using pickwell::far_address;
using pickwell::getvect;
using pickwell::int86;
using pickwell::int86x;
using pickwell::interrupt_handler;
using pickwell::REGS;
using pickwell::routine_at;
using pickwell::setvect;
using pickwell::SREGS;
using pickwell::WORDREGS;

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
