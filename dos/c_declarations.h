// The C declarations of the DOS-era headers, read by the C++ definitions of the wrappers so that
// the compiler holds each definition to its declaration: the types they name are the PC's.
#pragma once

#include <pickwell/cpu_registers.h>
#include <pickwell/dos_types.h>
#include <pickwell/text_info.h>

using pickwell::date;
using pickwell::REGS;
using pickwell::SREGS;
using pickwell::text_info;
using pickwell::time;

#define PICKWELL_C_DECLARATIONS
#include <bios.h>
#include <conio.h>
#include <dos.h>
