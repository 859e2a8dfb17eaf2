// INT 21h: the DOS functions of the console (character input and output, strings), the clock and
// calendar, and the end of the program.
#include <cstdlib>
#include <ctime>

#include "console/address_space.h"
#include "console/bios_services.h"
#include "console/machine.h"

namespace pickwell::console {
namespace {

constexpr int kTabWidth = 8;

// DOS's console output: the teletype, with TAB as blanks to the next multiple of 8 columns.
void output(Machine& machine, std::uint8_t c) {
    if (c != '\t') {
        teletype(machine, c);
        return;
    }
    do
        teletype(machine, ' ');
    while (machine.video().cursor_col() % kTabWidth != 0);
}

// AH 01h: a byte of input echoed; the scan code of a key without a character is not.
std::uint8_t read_echoed(Machine& machine) {
    const bool scan = machine.scan_code_next();
    const auto c = static_cast<std::uint8_t>(machine.read_key_byte());
    if (c != 0 && !scan) output(machine, c);
    return c;
}

// AH 09h: the string at DS:DX up to its '$'.
void output_string(Machine& machine, far_address address) {
    const MappedMemory memory = memory_at(machine, address);
    for (std::size_t i = 0; i < memory.room && memory.bytes[i] != '$'; ++i)
        output(machine, memory.bytes[i]);
}

void set_zero_flag(REGS& out, bool set) {
    out.x.flags =
        static_cast<std::uint16_t>(set ? out.x.flags | kZeroFlag : out.x.flags & ~kZeroFlag);
}

std::tm local_time(std::time_t seconds) {
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

}  // namespace

void dos_function(Machine& machine, const REGS& in, REGS& out, const SREGS& segs) {
    switch (in.h.ah) {
        case 0x01:
            out.h.al = read_echoed(machine);
            break;
        case 0x02:
            output(machine, in.h.dl);
            break;
        case 0x06:  // DL FFh: a byte if one is waiting (ZF clear), else ZF set; otherwise output
            if (in.h.dl != 0xFF) {
                output(machine, in.h.dl);
                break;
            }
            set_zero_flag(out, !machine.key_available());
            out.h.al =
                machine.key_waiting() ? static_cast<std::uint8_t>(machine.read_key_byte()) : 0;
            break;
        case 0x07:
        case 0x08:
            out.h.al = static_cast<std::uint8_t>(machine.read_key_byte());
            break;
        case 0x09:
            output_string(machine, far_address{segs.ds, in.x.dx});
            break;
        case 0x0B:
            out.h.al = machine.key_available() ? 0xFF : 0x00;
            break;
        case 0x2A: {  // date: CX year, DH month, DL day, AL day of the week (0 Sunday)
            const std::tm today =
                local_time(std::chrono::system_clock::to_time_t(machine.read_clock()));
            out.x.cx = static_cast<std::uint16_t>(today.tm_year + 1900);
            out.h.dh = static_cast<std::uint8_t>(today.tm_mon + 1);
            out.h.dl = static_cast<std::uint8_t>(today.tm_mday);
            out.h.al = static_cast<std::uint8_t>(today.tm_wday);
            break;
        }
        case 0x2C: {  // time: CH hours, CL minutes, DH seconds, DL hundredths
            const PcClock::time_point now = machine.read_clock();
            const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
            const std::tm local = local_time(seconds);
            const auto hundredths = std::chrono::duration_cast<std::chrono::milliseconds>(
                                        now - std::chrono::system_clock::from_time_t(seconds))
                                        .count() /
                                    10;
            out.h.ch = static_cast<std::uint8_t>(local.tm_hour);
            out.h.cl = static_cast<std::uint8_t>(local.tm_min);
            out.h.dh = static_cast<std::uint8_t>(local.tm_sec);
            out.h.dl = static_cast<std::uint8_t>(hundredths);
            break;
        }
        case 0x4C:  // end the program with exit status AL
            std::exit(in.h.al);
        default:
            break;
    }
}

}  // namespace pickwell::console
