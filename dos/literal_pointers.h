// Literal far pointers to video memory, (char far *)0xB8000000L and 0xB0000000L, for the
// programs of the DOS era: their windows mapped at start-up.
#pragma once

#include <cstdio>

namespace pickwell::dos {

// Maps both windows; for each that cannot be mapped, writes one line to `notices` saying what
// does not work and what still does.
void take_video_windows(std::FILE* notices);

}  // namespace pickwell::dos
