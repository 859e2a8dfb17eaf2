// The PC's memory as segment:offset pairs: low memory (the vector table and the BIOS data area,
// 0000:0000 to 0000:04FF), the 32 KB of video memory at B800:0000 (the 80x25 cells of the screen
// first), the same pages at B000:0000, and the program's own memory, which gets segments from
// 1000h up as it asks for them.
#pragma once

#include <cstddef>
#include <cstdint>

#include <pickwell/registers.h>

namespace pickwell::console {

class Machine;

inline constexpr std::uint16_t kLowMemorySegment = 0x0000;
inline constexpr std::uint16_t kBiosDataSegment = 0x0040;
inline constexpr std::uint16_t kVideoSegment = 0xB800;

// Memory at an address: where it starts, and how many bytes from there the address space holds
// (for the program's own memory, up to the end of its segment).
struct MappedMemory {
    std::uint8_t* bytes = nullptr;
    std::size_t room = 0;
};

MappedMemory memory_at(Machine& machine, far_address address);
// The pair that memory_at maps back to `pointer`: {0, 0} for a null pointer, and FFFF:FFFF (which
// maps to nullptr), with a line on standard error the first time, once the segments for the
// program's memory have run out.
far_address address_of(Machine& machine, const volatile void* pointer);
// Copies up to `size` bytes from `from` to `to`, stopping at the first address the process cannot
// read; returns how many it copied. The program's memory is known only by its addresses, so a
// DOS function that reads it until a terminator reads it this way.
std::size_t read_memory(const std::uint8_t* from, std::size_t size, std::uint8_t* to);
// The segment that address_of gave last (the program's data segment, as far as DOS calls
// without segment registers are concerned); 0 before the first.
std::uint16_t last_data_segment();

}  // namespace pickwell::console
