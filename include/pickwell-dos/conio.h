/* <conio.h> for programs of the DOS era, on the emulated PC. In C++ it is <pickwell/conio.h> with
   its names in the global namespace; in C it declares the same functions with C linkage, from the same table. */
#ifndef PICKWELL_DROP_IN_CONIO_H
#define PICKWELL_DROP_IN_CONIO_H

#if defined(__cplusplus) && !defined(PICKWELL_C_DECLARATIONS)
#include <pickwell/classic_conio.h>
#else
#include <pickwell/console_constants.h>
#include <pickwell/text_info.h>
#endif

#include <pickwell/dos_platform.h>

#if !defined(__cplusplus) || defined(PICKWELL_C_DECLARATIONS)
#include <stdarg.h>

PICKWELL_C_BEGIN
#include <pickwell/functions/as_c.h>
#include <pickwell/functions/conio.h>
PICKWELL_C_END

/* The C library has a gettext and a getpass of its own: a program's calls reach ours, declared
   as pickwell_gettext and pickwell_getpass. <unistd.h>, which declares the C library's getpass,
   comes first, so that it is not renamed. */
#include <unistd.h>
#define gettext pickwell_gettext
#define getpass pickwell_getpass
#endif

#endif
