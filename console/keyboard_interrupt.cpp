// INT 16h: the keyboard BIOS's functions on the type-ahead buffer and the shift flags.
#include "console/bios_services.h"
#include "console/machine.h"

namespace pickwell::console {
namespace {

// The standard functions (00h, 01h) give the grey keys of the enhanced keyboard as their
// standard twins: without the E0h character.
std::uint16_t standard_form(std::uint16_t word) {
    return (word & 0xFF) == 0xE0 && (word >> 8) != 0 ? word & 0xFF00 : word;
}

}  // namespace

void keyboard_bios(Machine& machine, const REGS& in, REGS& out) {
    switch (in.h.ah) {
        case 0x00:  // wait for a key and take it
        case 0x10:
            out.x.ax = machine.read_key_word();
            if (in.h.ah == 0x00) out.x.ax = standard_form(out.x.ax);
            break;
        case 0x01:  // the key waiting, if any (ZF set when none), left in the buffer
        case 0x11: {
            machine.poll(Machine::Wait::when_idle);
            const auto word = machine.keyboard().peek();
            out.x.flags =
                static_cast<std::uint16_t>(word ? in.x.flags & ~kZeroFlag : in.x.flags | kZeroFlag);
            if (word) out.x.ax = in.h.ah == 0x01 ? standard_form(*word) : *word;
            break;
        }
        case 0x02:  // shift flags
        case 0x12:
            machine.poll(Machine::Wait::when_idle);
            out.h.al = machine.keyboard().shift_flags();
            if (in.h.ah == 0x12) out.h.ah = machine.keyboard().extended_shift_flags();
            break;
        default:
            break;
    }
}

}  // namespace pickwell::console
