// The PC's video memory as one shared memory object: the machine's video memory lives in it, and
// a DOS-era program may see its first 32 KB a second time at the addresses its far pointers name
// (B800:0000 and B000:0000 read as the 32-bit numbers 0xB8000000 and 0xB0000000).
#pragma once

#include <cstdint>

namespace pickwell::console {

// The kVideoStorageBytes of the machine's video memory, the same for every machine of the
// process; its first kVideoMemoryBytes blank when first made.
std::uint8_t* video_pages();

// The windows a program may map: where they are, and the segment whose pointers they hold.
struct VideoWindow {
    std::uintptr_t address;
    std::uint16_t segment;
};
inline constexpr VideoWindow kColourWindow{0xB8000000, 0xB800};
inline constexpr VideoWindow kMonochromeWindow{0xB0000000, 0xB000};

// The window's address once it shows the video pages, else nullptr.
std::uint8_t* mapped_window(const VideoWindow& window);

}  // namespace pickwell::console
