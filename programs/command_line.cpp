#include "programs/command_line.h"

#include <cstdio>
#include <cstring>

namespace programs {
namespace {

// What both programs need and how they end.
constexpr const char* kCommon =
    "Needs a terminal of at least 80x25 cells.\n"
    "\n"
    "Exit status: 0; 1 when there is no terminal or memory for a screen save runs out;\n"
    "129 when the terminal hangs up; 130 after Ctrl-C.\n";

}  // namespace

bool answer_help_or_version(int argc, const char* const* argv, const About& about) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("Usage: %s [--help] [--version]\n%s%s", about.name, about.help, kCommon);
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
