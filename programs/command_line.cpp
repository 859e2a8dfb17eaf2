#include "programs/command_line.h"

#include <cstdio>
#include <cstring>

namespace programs {

bool answer_help_or_version(int argc, const char* const* argv, const About& about) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("Usage: %s [--help] [--version]\n%s", about.name, about.help);
            return true;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("%s (pickwell) %s\n", about.name, PICKWELL_VERSION);
            return true;
        }
    }
    return false;
}

}  // namespace programs
