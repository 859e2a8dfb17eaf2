// The processor's registers as software interrupts take and return them, interrupt routines, and
// the segment:offset code addresses that name routines in those registers.
#pragma once

#include <cstdint>

#include <pickwell/cpu_registers.h>

#pragma GCC visibility push(default)

namespace pickwell {

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "the byte registers alias the low and high halves of the word registers");
static_assert(sizeof(WORDREGS) == 16 && sizeof(BYTEREGS) == 8, "16-bit and 8-bit registers");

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
