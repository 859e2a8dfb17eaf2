// Software interrupts into the emulated BIOS and mouse driver, and the interrupt vector table.
#pragma once

#include <bit>
#include <cstdint>

static_assert(std::endian::native == std::endian::little,
              "the byte registers alias the low and high halves of the word registers");

struct WORDREGS {
    std::uint16_t ax, bx, cx, dx, si, di, cflag, flags;
};

struct BYTEREGS {
    std::uint8_t al, ah, bl, bh, cl, ch, dl, dh;
};

// As on the PC, h.al and h.ah are the low and high bytes of x.ax (likewise b, c and d); reading
// the other member than the one written relies on the union aliasing that GCC and Clang define.
union REGS {
    WORDREGS x;
    BYTEREGS h;
};

struct SREGS {
    std::uint16_t es, cs, ss, ds;
};

// Raises software interrupt `intno`: 10h (video BIOS), 16h (keyboard BIOS) or 33h (mouse
// driver). Registers that the called function does not set are copied from `in` to `out`.
// Returns out->x.ax.
int int86(int intno, REGS* in, REGS* out);
// The same with segment registers, for functions that take an address in ES.
int int86x(int intno, REGS* in, REGS* out, SREGS* segs);

using interrupt_handler = void (*)();

// Code addresses of the emulated PC are segment:offset pairs. A routine gets its pair the first
// time one is asked for it; a pair that no routine has resolves to nullptr.
struct far_address {
    std::uint16_t segment;
    std::uint16_t offset;
};
far_address code_address(interrupt_handler routine);
interrupt_handler routine_at(far_address address);

// Vector 9 is raised once for every key event (each make, auto-repeat and break); its default
// handler is the keyboard BIOS. A handler installed in front of it chains by calling the old one.
interrupt_handler getvect(int intno);
void setvect(int intno, interrupt_handler handler);
