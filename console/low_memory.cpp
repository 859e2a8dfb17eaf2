#include "console/low_memory.h"

#include <pickwell/video_memory.h>

namespace pickwell::console {

LowMemory::LowMemory() {
    // A VGA in 80x25 text mode on 400 scan lines (the 8x16 font), 640 KB of memory; the fields
    // that change are written by the machine and the text modes.
    set_word(bda::kEquipment, 0x0020);
    set_word(bda::kMemoryKilobytes, 640);
    set_byte(bda::kVideoMode, 3);
    set_word(bda::kColumns, kDefaultScreenSize.cols);
    set_word(bda::kPageBytes, 0x1000);
    set_word(bda::kCrtcPort, 0x3D4);
    set_byte(bda::kLastRow, kDefaultScreenSize.rows - 1);
    set_word(bda::kCharacterHeight, 16);
    set_byte(bda::kVideoFlags, 0x11);
}

std::uint8_t* LowMemory::bytes() {
    exposed_ = true;
    return bytes_.data();
}

void LowMemory::set_word(std::size_t address, std::uint16_t value) {
    bytes_[address] = static_cast<std::uint8_t>(value);
    bytes_[address + 1] = static_cast<std::uint8_t>(value >> 8);
}

void LowMemory::set_dword(std::size_t address, std::uint32_t value) {
    set_word(address, static_cast<std::uint16_t>(value));
    set_word(address + 2, static_cast<std::uint16_t>(value >> 16));
}

}  // namespace pickwell::console
