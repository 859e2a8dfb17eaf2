/* <dos.h> for programs of the DOS era, on the emulated PC. In C++ it is <pickwell/dos.h> and
   <pickwell/interrupts.h> with their names in the global namespace; in C it declares the same
   functions with C linkage, from the same tables. Both get the pseudo-registers and
   geninterrupt. */
#ifndef PICKWELL_DROP_IN_DOS_H
#define PICKWELL_DROP_IN_DOS_H

#if defined(__cplusplus) && !defined(PICKWELL_C_DECLARATIONS)
#include <pickwell/classic_dos.h>
#else
#include <pickwell/cpu_registers.h>
#include <pickwell/dos_types.h>
#endif

#include <pickwell/dos_platform.h>
#include <pickwell/pseudo_registers.h>

#if !defined(__cplusplus) || defined(PICKWELL_C_DECLARATIONS)
/* Handlers are written `void interrupt h()` (or `void interrupt h(void)`). */
typedef void (*interrupt_handler)();
typedef interrupt_handler vector_routine;

PICKWELL_C_BEGIN
#include <pickwell/functions/as_c.h>
#include <pickwell/functions/dos.h>

#include <pickwell/functions/as_c.h>
#include <pickwell/functions/interrupts.h>
PICKWELL_C_END

/* The C library has a getdate of its own: a program's calls reach ours, declared as
   pickwell_getdate. <time.h>, which declares the C library's, comes first, so that it is not
   renamed. */
#include <time.h>
#define getdate pickwell_getdate
#endif

#endif
