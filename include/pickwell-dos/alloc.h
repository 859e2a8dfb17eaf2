/* <alloc.h> for programs of the DOS era: the heap of <stdlib.h>, its far forms (one heap here,
   with no 64 KB limit) and how much memory is left. */
#ifndef PICKWELL_DROP_IN_ALLOC_H
#define PICKWELL_DROP_IN_ALLOC_H

#include <stdlib.h>

#include <pickwell/dos_platform.h>

PICKWELL_C_BEGIN
void* farmalloc(unsigned long nbytes);
void* farcalloc(unsigned long nunits, unsigned long unitsz);
void* farrealloc(void* block, unsigned long nbytes);
void farfree(void* block);
/* The memory the system has free, in bytes (coreleft up to the largest unsigned). */
unsigned coreleft(void);
unsigned long farcoreleft(void);
PICKWELL_C_END

#endif
