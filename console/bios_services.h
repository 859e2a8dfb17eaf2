// The BIOS and DOS functions behind the software interrupts that programs raise: INT 10h (video),
// 16h (keyboard), 1Ah (timer) and 21h (DOS). Each takes the registers as they were raised and
// sets the ones the function returns in `out` (which starts as a copy of `in`).
#pragma once

#include <cstdint>

#include <pickwell/registers.h>

namespace pickwell::console {

class Machine;

void video_bios(Machine& machine, const REGS& in, REGS& out);
void keyboard_bios(Machine& machine, const REGS& in, REGS& out);
void timer_bios(Machine& machine, const REGS& in, REGS& out);
void dos_function(Machine& machine, const REGS& in, REGS& out, const SREGS& segs);

// The BIOS's teletype output (INT 10h 0Eh), which DOS's console output uses too: the character
// at the cursor in the attribute already there, the cursor moved on, the screen scrolled at its
// end; BEL beeps, BS, CR and LF move the cursor.
void teletype(Machine& machine, std::uint8_t c);

// The zero flag of the flags register, which some functions return a result in.
inline constexpr std::uint16_t kZeroFlag = 0x0040;

}  // namespace pickwell::console
