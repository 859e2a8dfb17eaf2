/* <stdlib.h> for programs of the DOS era: the system's own, and the extras of the DOS compilers'
   (random, randomize, itoa, ltoa, ultoa, and max and min in C). random(n) is also a name of the
   C library (random(void)): the DOS one goes by another name. */
#pragma GCC system_header
#include_next <stdlib.h>

#ifndef PICKWELL_DROP_IN_STDLIB_H
#define PICKWELL_DROP_IN_STDLIB_H

#include <pickwell/c_linkage.h>

#define random pickwell_random

PICKWELL_C_BEGIN
/* A number from 0 to num - 1 from rand(); randomize() seeds it from the time. */
int pickwell_random(int num);
void randomize(void);
/* The digits of `value` in `radix` (2 to 36, lower-case letters) into `string`, which is returned;
   itoa and ltoa write a minus sign in radix 10 only, other radixes take the bits as unsigned. */
char* itoa(int value, char* string, int radix);
char* ltoa(long value, char* string, int radix);
char* ultoa(unsigned long value, char* string, int radix);
PICKWELL_C_END

/* Macros in C, as they were; C++ has std::max and std::min. */
#ifndef __cplusplus
#ifndef max
#define max(a, b) (((a) > (b)) ? (a) : (b))
#endif
#ifndef min
#define min(a, b) (((a) < (b)) ? (a) : (b))
#endif
#endif

#endif
