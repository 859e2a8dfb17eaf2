// The DOS services, software interrupts and the vector table of <pickwell/dos.h> and
// <pickwell/interrupts.h> in the global namespace, as programs of the DOS era name them.
#pragma once

#include <pickwell/dos.h>
#include <pickwell/interrupts.h>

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

using pickwell::date;
using pickwell::delay;
using pickwell::FP_OFF;
using pickwell::FP_SEG;
using pickwell::getdate;
using pickwell::gettime;
using pickwell::intdos;
using pickwell::intdosx;
using pickwell::MK_FP;
using pickwell::nosound;
using pickwell::peek;
using pickwell::peekb;
using pickwell::poke;
using pickwell::pokeb;
using pickwell::segread;
using pickwell::sound;
using pickwell::time;
