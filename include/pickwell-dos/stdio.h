/* <stdio.h> for programs of the DOS era: the system's own, and flushall of the DOS compilers'. */
#pragma GCC system_header
#include_next <stdio.h>

#ifndef PICKWELL_DROP_IN_STDIO_H
#define PICKWELL_DROP_IN_STDIO_H

#include <pickwell/c_linkage.h>

PICKWELL_C_BEGIN
/* Flushes every output stream; returns 0 (the C library does not count its streams). */
int flushall(void);
PICKWELL_C_END

#endif
