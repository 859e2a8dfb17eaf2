#include "dos/literal_pointers.h"

#include <pickwell/video_windows.h>

namespace pickwell::dos {

void take_video_windows(std::FILE* notices) {
    const console::VideoWindows mapped = console::map_video_windows();
    if (mapped.colour && mapped.monochrome) return;
    const char* taken = !mapped.colour && !mapped.monochrome ? "0xB8000000 and 0xB0000000 are"
                        : !mapped.colour                     ? "0xB8000000 is"
                                                             : "0xB0000000 is";
    std::fprintf(notices,
                 "pickwell-dos: %s taken by other memory (a sanitizer's, say): literal far "
                 "pointers such as (char far *)0xB8000000L cannot reach video memory here; "
                 "MK_FP(0xB800, 0) does.\n",
                 taken);
}

}  // namespace pickwell::dos
