// The DOS services, software interrupts and the vector table of <pickwell/dos.h> and
// <pickwell/interrupts.h> in the global namespace, as programs of the DOS era name them.
#pragma once

#include <pickwell/dos.h>
#include <pickwell/interrupts.h>

using pickwell::BYTEREGS;
using pickwell::code_address;
using pickwell::far_address;
using pickwell::interrupt_handler;
using pickwell::REGS;
using pickwell::routine_at;
using pickwell::SREGS;
using pickwell::WORDREGS;

using pickwell::date;
using pickwell::time;

#include <pickwell/functions/as_using.h>
#include <pickwell/functions/dos.h>

#include <pickwell/functions/as_using.h>
#include <pickwell/functions/interrupts.h>
