/* <string.h> for programs of the DOS era: the system's own, and the extras of the DOS compilers'
   (strupr, strlwr, strrev, stricmp, strcmpi, strnicmp, and the far forms _fstrcpy and the like,
   which are the near ones here). */
#pragma GCC system_header
#include_next <string.h>

#ifndef PICKWELL_DROP_IN_STRING_H
#define PICKWELL_DROP_IN_STRING_H

#include <pickwell/c_linkage.h>

PICKWELL_C_BEGIN
/* Each changes the string in place and returns it. */
char* strupr(char* s);
char* strlwr(char* s);
char* strrev(char* s);
/* Comparisons that ignore the case of ASCII letters. */
int stricmp(const char* a, const char* b);
int strcmpi(const char* a, const char* b);
int strnicmp(const char* a, const char* b, size_t n);
PICKWELL_C_END

#define _fmemcpy memcpy
#define _fmemmove memmove
#define _fmemset memset
#define _fmemcmp memcmp
#define _fstrcat strcat
#define _fstrchr strchr
#define _fstrcmp strcmp
#define _fstrcpy strcpy
#define _fstrlen strlen
#define _fstrncpy strncpy

#endif
