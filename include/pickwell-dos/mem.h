/* <mem.h> for programs of the DOS era: the memory functions of <string.h>, setmem, movmem, and
   movedata, which copies between segment:offset pairs of the PC's address space. */
#ifndef PICKWELL_DROP_IN_MEM_H
#define PICKWELL_DROP_IN_MEM_H

#include <string.h>

#include <pickwell/dos_platform.h>

PICKWELL_C_BEGIN
void setmem(void* dest, unsigned length, char value);
void movmem(const void* src, void* dest, unsigned length);
/* Copies nothing when either pair is outside the address space (MK_FP gives no pointer). */
void movedata(unsigned srcseg, unsigned srcoff, unsigned destseg, unsigned destoff, size_t n);
PICKWELL_C_END

#endif
