// Runs a program's main on the headless host in a child process, so that every run starts from
// the program's freshly constructed static state and a crash, exit() or hang stays contained.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "console/host/headless_host.h"

namespace testing_support {

struct ProgramOutcome {
    enum class Kind {
        exited,          // `code` is the exit status
        killed,          // `code` is the signal, or -1 when the child could not be run or reaped
        script_ran_out,  // the program waited for input that the script did not give
        check_failed,    // a checkpoint's assertion failed (the failure was printed)
        timed_out,
    };
    Kind kind;
    int code;
    bool exited_with(int status) const { return kind == Kind::exited && code == status; }
};

std::string describe(const ProgramOutcome& outcome);

struct ProgramOptions {
    bool mouse = true;
    std::chrono::seconds limit{120};
};

// Forks; the child installs a headless host, lets `script` fill it (events and checkpoints,
// whose assertions run in the child), resets the global mouse, and runs `entry`.
ProgramOutcome run_program(int (*entry)(),
                           const std::function<void(console::HeadlessHost&)>& script,
                           ProgramOptions options = {});

}  // namespace testing_support
