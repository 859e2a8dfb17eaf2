#include <pickwell/bios.h>

#include <pickwell/interrupts.h>

#include "console/bios_services.h"

namespace pickwell {

int bioskey(int command) {
    REGS r{};
    r.h.ah = static_cast<unsigned char>(command);
    int86(0x16, &r, &r);
    const bool peek = command == 0x01 || command == 0x11;
    if (peek && (r.x.flags & console::kZeroFlag) != 0) return 0;
    return command == 0x02 ? r.h.al : r.x.ax;
}

}  // namespace pickwell
