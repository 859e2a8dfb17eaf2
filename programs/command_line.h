// The command line of the demonstration programs: `--help` and `--version` print what a user
// expects and end the program with status 0 before it touches the terminal; every other argument
// is ignored.
#pragma once

namespace programs {

struct About {
    const char* name;  // the program's name, as typed
    const char* help;  // what --help prints after the usage line, before the exit statuses
};

// Prints the help or the version when an argument asks for one; returns whether one did.
bool answer_help_or_version(int argc, const char* const* argv, const About& about);

}  // namespace programs
