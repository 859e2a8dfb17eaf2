// The stream program's scenes as a program for a terminal: `dos_stream_program SCENE`, SCENE one
// of place, read, scan-first, delay.
#include <cstring>

#include "tests/dos/stream_program.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const char* scene = argv[1];
    if (std::strcmp(scene, "place") == 0)
        stream_program::place_output();
    else if (std::strcmp(scene, "read") == 0)
        stream_program::read_input();
    else if (std::strcmp(scene, "scan-first") == 0)
        stream_program::scan_first();
    else if (std::strcmp(scene, "delay") == 0)
        stream_program::count_with_delay();
    else
        return 2;
    return 0;
}
