// INT 1Ah: the timer's tick count.
#include "console/bios_services.h"
#include "console/machine.h"

namespace pickwell::console {

void timer_bios(Machine& machine, const REGS& in, REGS& out) {
    if (in.h.ah != 0x00) return;
    // Ticks since midnight in CX:DX; AL non-zero once when midnight has passed since the last
    // read.
    machine.read_clock();
    const std::uint32_t ticks = machine.tick_count();
    out.x.cx = static_cast<std::uint16_t>(ticks >> 16);
    out.x.dx = static_cast<std::uint16_t>(ticks);
    out.h.al = machine.take_midnight_flag() ? 1 : 0;
}

}  // namespace pickwell::console
