// INT 21h: the DOS functions of the console (character input and output, strings), the clock and
// calendar, the version and the current drive, and the end of the program. Every other function
// fails as DOS fails a function it does not know: carry set, AX = 1.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>

#include "console/address_space.h"
#include "console/bios_services.h"
#include "console/machine.h"

namespace pickwell::console {
namespace {

constexpr std::uint16_t kCarryFlag = 0x0001;
constexpr std::uint16_t kInvalidFunction = 1;
// The version reported (AL major, AH minor): programs that refuse DOS before 3.0 or 5.0 run.
constexpr std::uint8_t kDosMajor = 6;
constexpr std::uint8_t kDosMinor = 22;
// Drives are numbered from 0 (A:); the host's file system is C:, the only drive there is.
constexpr std::uint8_t kDriveC = 2;
constexpr std::uint8_t kLastDrive = 3;

// DOS's console output: the teletype, with TAB as blanks to the next multiple of 8 columns.
void output(Machine& machine, std::uint8_t c) {
    if (c != '\t') {
        teletype(machine, c);
        return;
    }
    do
        teletype(machine, ' ');
    while (machine.video().cursor_col() % kDosTabWidth != 0);
}

// AH 01h: a byte of input echoed; the scan code of a key without a character is not.
std::uint8_t read_echoed(Machine& machine) {
    const bool scan = machine.scan_code_next();
    const auto c = static_cast<std::uint8_t>(machine.read_key_byte());
    if (c != 0 && !scan) output(machine, c);
    return c;
}

// AH 09h: the string at DS:DX up to its '$', or up to the end of the memory there is.
void output_string(Machine& machine, far_address address) {
    const MappedMemory memory = memory_at(machine, address);
    std::array<std::uint8_t, 256> chunk{};
    for (std::size_t done = 0; done < memory.room;) {
        const std::size_t read = read_memory(
            memory.bytes + done, std::min(chunk.size(), memory.room - done), chunk.data());
        for (std::size_t i = 0; i < read; ++i) {
            if (chunk[i] == '$') return;
            output(machine, chunk[i]);
        }
        if (read < std::min(chunk.size(), memory.room - done)) return;
        done += read;
    }
}

void set_carry(REGS& out, bool set) {
    out.x.cflag = set ? 1 : 0;
    out.x.flags =
        static_cast<std::uint16_t>(set ? out.x.flags | kCarryFlag : out.x.flags & ~kCarryFlag);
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
    set_carry(out, false);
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
        case 0x0E:  // select the drive DL: only C: is there; AL the number of drives
            out.h.al = kLastDrive;
            break;
        case 0x19:  // the current drive
            out.h.al = kDriveC;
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
        case 0x30:  // the version: AL major, AH minor, BH the OEM, BL:CX the serial number
            out.h.al = kDosMajor;
            out.h.ah = kDosMinor;
            out.h.bh = 0;
            out.h.bl = 0;
            out.x.cx = 0;
            break;
        case 0x4C:  // end the program with exit status AL
            std::exit(in.h.al);
        default:
            out.x.ax = kInvalidFunction;
            set_carry(out, true);
            break;
    }
}

}  // namespace pickwell::console
