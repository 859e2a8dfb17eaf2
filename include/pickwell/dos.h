// The DOS services of the emulated PC: pauses and the speaker, the address space of segment:offset
// pointers (low memory with the BIOS data area, and video memory at B800:0000), DOS calls, and the
// clock and calendar. The functions and their rules are in the table <pickwell/functions/dos.h>,
// declared here in namespace pickwell.
#pragma once

#include <pickwell/dos_types.h>
#include <pickwell/interrupts.h>

#pragma GCC visibility push(default)

namespace pickwell {

#include <pickwell/functions/as_cxx.h>
#include <pickwell/functions/dos.h>

}  // namespace pickwell

#pragma GCC visibility pop
