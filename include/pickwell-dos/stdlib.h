/* <stdlib.h> for programs of the DOS era: the system's own, and the extras of the DOS compilers'
   (random, randomize, itoa, ltoa, ultoa, max and min). random(n) is also a name of the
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

/* Macros in C; in C++ function templates, which a program's own max or min of its types
   stands beside, as they were. */
#ifdef __cplusplus
template <class T>
inline const T& max(const T& a, const T& b) {
    return a < b ? b : a;
}
template <class T>
inline const T& min(const T& a, const T& b) {
    return b < a ? b : a;
}
#else
#ifndef max
#define max(a, b) (((a) > (b)) ? (a) : (b))
#endif
#ifndef min
#define min(a, b) (((a) < (b)) ? (a) : (b))
#endif
#endif

#endif
