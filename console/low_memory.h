// The first 1280 bytes of the PC's memory: the interrupt vector table and the BIOS data area at
// 0040:0000. The machine writes what the BIOS keeps there (shift flags, video state, the timer's
// tick count) before each call of the program into the PC, once the program has an address in it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace pickwell::console {

// Linear addresses of the BIOS data area's fields (segment 0040h, offset + 400h).
namespace bda {
inline constexpr std::size_t kEquipment = 0x410;
inline constexpr std::size_t kMemoryKilobytes = 0x413;
inline constexpr std::size_t kShiftFlags = 0x417;
inline constexpr std::size_t kHeldKeys = 0x418;
inline constexpr std::size_t kVideoMode = 0x449;
inline constexpr std::size_t kColumns = 0x44A;
inline constexpr std::size_t kPageBytes = 0x44C;
inline constexpr std::size_t kCursorPosition = 0x450;  // column, then row, for page 0
inline constexpr std::size_t kCursorShape = 0x460;     // end line, then start line
inline constexpr std::size_t kActivePage = 0x462;
inline constexpr std::size_t kCrtcPort = 0x463;
inline constexpr std::size_t kTickCount = 0x46C;  // a double word
inline constexpr std::size_t kMidnight = 0x470;
inline constexpr std::size_t kLastRow = 0x484;
inline constexpr std::size_t kCharacterHeight = 0x485;  // the font's scan lines, a word
inline constexpr std::size_t kVideoFlags = 0x489;       // bits 4 and 7: the text modes' scan lines
}  // namespace bda

class LowMemory {
  public:
    static constexpr std::size_t kSize = 0x500;

    LowMemory();

    // The bytes, for a program's pointers into them; from then on the machine keeps them current.
    std::uint8_t* bytes();
    bool exposed() const { return exposed_; }
    // Where the bytes are, without exposing them.
    const std::uint8_t* data() const { return bytes_.data(); }

    std::uint8_t byte(std::size_t address) const { return bytes_[address]; }
    void set_byte(std::size_t address, std::uint8_t value) { bytes_[address] = value; }
    void set_word(std::size_t address, std::uint16_t value);
    void set_dword(std::size_t address, std::uint32_t value);

  private:
    std::array<std::uint8_t, kSize> bytes_{};
    bool exposed_ = false;
};

}  // namespace pickwell::console
