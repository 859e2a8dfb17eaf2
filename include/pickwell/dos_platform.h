/* What every DOS-era header (<conio.h>, <dos.h>, <bios.h>) brings: the memory-model and
   calling-convention keywords of the DOS compilers, accepted and meaning nothing, and the link to
   the DOS platform library, whose presence gives the program the DOS defaults of the PC. */
#ifndef PICKWELL_DOS_PLATFORM_H
#define PICKWELL_DOS_PLATFORM_H

#define far
#define near
#define huge
#define interrupt
#define cdecl
#define pascal

#include <pickwell/c_linkage.h>

PICKWELL_C_BEGIN
/* Defined in the DOS platform library next to the code that selects the DOS defaults; naming it
   here links that code into every program that includes one of these headers. */
extern const int pickwell_dos_platform;
PICKWELL_C_END
static const int* const pickwell_dos_platform_link __attribute__((used)) = &pickwell_dos_platform;

#endif
