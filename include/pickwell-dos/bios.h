/* <bios.h> for programs of the DOS era, on the emulated PC: bioskey. In C++ it is
   <pickwell/bios.h> with bioskey in the global namespace; in C it declares it with C linkage, from the same table. */
#ifndef PICKWELL_DROP_IN_BIOS_H
#define PICKWELL_DROP_IN_BIOS_H

#if defined(__cplusplus) && !defined(PICKWELL_C_DECLARATIONS)
#include <pickwell/classic_bios.h>
#endif

#include <pickwell/dos_platform.h>

#if !defined(__cplusplus) || defined(PICKWELL_C_DECLARATIONS)
PICKWELL_C_BEGIN
#include <pickwell/functions/as_c.h>
#include <pickwell/functions/bios.h>
PICKWELL_C_END
#endif

#endif
