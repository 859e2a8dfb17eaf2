// Runs a program's main on the headless host in a child process, so that every run starts from
// the program's freshly constructed static state and a crash, exit() or hang stays contained.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include <pickwell/headless_host.h>

namespace testing_support {

struct ProgramOutcome {
    enum class Kind {
        exited,          // `code` is the exit status
        killed,          // `code` is the signal, or -1 when the child could not be run or reaped
        script_ran_out,  // the program waited for input that the script did not give
        check_failed,    // a checkpoint's assertion failed (the failure was printed)
        steps_left,  // the program returned before the script's end (its later checks never ran)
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
// whose assertions run in the child), and runs `entry`. A checkpoint, key press or click left in
// the script when `entry` returns is a failure, unless the script has an idle handler (which
// adds steps as it goes).
ProgramOutcome run_program(int (*entry)(),
                           const std::function<void(pickwell::console::HeadlessHost&)>& script,
                           ProgramOptions options = {});

}  // namespace testing_support
