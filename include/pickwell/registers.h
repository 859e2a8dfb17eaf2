// The processor's registers as software interrupts take and return them, interrupt routines, and
// the segment:offset code addresses that name routines in those registers.
#pragma once

#include <cstdint>

#pragma GCC visibility push(default)

namespace pickwell {

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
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

using interrupt_handler = void (*)();

// Code addresses of the emulated PC are segment:offset pairs. A routine gets its pair the first
// time one is asked for it; a pair that no routine has resolves to nullptr.
struct far_address {
    std::uint16_t segment;
    std::uint16_t offset;
};
far_address code_address(interrupt_handler routine);
interrupt_handler routine_at(far_address address);

}  // namespace pickwell

#pragma GCC visibility pop
