// The functions of <conio.h>, <dos.h> and <bios.h> with C linkage, for programs written in C:
// each entry of the function tables becomes a thin wrapper around the function of namespace
// pickwell. _wscroll and directvideo have C linkage already.
#include <pickwell/bios.h>
#include <pickwell/conio.h>
#include <pickwell/dos.h>
#include <pickwell/interrupts.h>

#include <cstdarg>

#include "dos/c_declarations.h"

// The drop-in header's redirects: from here on the names are the PC's own again.
#undef getdate
#undef getpass
#undef gettext

extern "C" {
// Each table after the kinds of entry it is made of.
// clang-format off
#include "dos/as_c_wrappers.h"
#include <pickwell/functions/bios.h>
#include "dos/as_c_wrappers.h"
#include <pickwell/functions/conio.h>
#include "dos/as_c_wrappers.h"
#include <pickwell/functions/dos.h>
#include "dos/as_c_wrappers.h"
#include <pickwell/functions/interrupts.h>
// clang-format on
}
