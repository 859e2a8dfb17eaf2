// quicktour on the 80x50 screen: the same program after textmode(C4350), for the benchmark's
// figures on the largest screen (every frame compares and writes twice the cells).
#include <pickwell/classic.h>

#include "quicktour/quicktour.h"

int main() {
    textmode(C4350);
    return quicktour::main();
}
