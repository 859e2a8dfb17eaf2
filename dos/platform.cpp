// Linked into every program that includes a DOS-era header (they name pickwell_dos_platform):
// such a program gets the DOS defaults of the PC, the tick-bounded idle sleep and its output as
// DOS text.
#include <pickwell/pc_settings.h>

extern "C" const int pickwell_dos_platform = 1;

namespace {

[[maybe_unused]] const bool dos_defaults_selected =
    (pickwell::console::set_pc_settings({pickwell::console::IdleSleep::until_timer_tick,
                                         pickwell::console::ProgramOutput::dos_text}),
     true);

}  // namespace
