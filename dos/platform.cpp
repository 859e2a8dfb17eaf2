// Linked into every program that includes a DOS-era header (they name pickwell_dos_platform):
// such a program gets the DOS defaults of the PC, the tick-bounded idle sleep and its output as
// DOS text, and video memory where its literal far pointers name it.
#include <pickwell/pc_settings.h>

#include <cstdio>

#include "dos/literal_pointers.h"

extern "C" const int pickwell_dos_platform = 1;

namespace {

[[maybe_unused]] const bool dos_defaults_selected =
    (pickwell::console::set_pc_settings({pickwell::console::IdleSleep::until_timer_tick,
                                         pickwell::console::ProgramOutput::dos_text}),
     pickwell::dos::take_video_windows(stderr), true);

}  // namespace
