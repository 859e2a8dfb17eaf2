// Video memory where a DOS-era program's literal far pointers name it: (char far *)0xB8000000L,
// B800:0000, is the address 0xB8000000 here, and 0xB0000000L the same pages at 0xB0000000.
#pragma once

#pragma GCC visibility push(default)

namespace pickwell::console {

// Which of the two windows show the PC's video memory.
struct VideoWindows {
    bool colour = false;      // 0xB8000000
    bool monochrome = false;  // 0xB0000000
};

// Maps the PC's video pages (32 KB, the same memory as MK_FP(0xB800, 0) gives) at 0xB8000000
// and 0xB0000000, each where nothing else is mapped yet; once mapped, a window stays. Where the
// system has no such mapping, or something else holds the range (a sanitizer's shadow memory,
// say), that window is not mapped.
VideoWindows map_video_windows();

}  // namespace pickwell::console

#pragma GCC visibility pop
