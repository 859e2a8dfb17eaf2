#include "tests/support/program_run.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <pickwell/install_host.h>

#include "console/machine.h"

namespace testing_support {
namespace {

constexpr int kScriptRanOut = 120;
constexpr int kCheckFailed = 121;
constexpr int kUncaughtException = 122;
constexpr int kStepsLeft = 123;

// No time passes between the program's queries as the machine sees it: a script's events reach
// the same queries whatever the build's speed or the machine's load.
pickwell::console::Deadline::Clock::time_point script_time() {
    return {};
}

[[noreturn]] void run_child(int (*entry)(),
                            const std::function<void(pickwell::console::HeadlessHost&)>& script,
                            const ProgramOptions& options) {
    alarm(static_cast<unsigned>(options.limit.count()));
    auto host = std::make_unique<pickwell::console::HeadlessHost>(options.mouse);
    pickwell::console::HeadlessHost& headless = *host;
    pickwell::install_host(std::move(host));
    pickwell::console::machine().set_wall_clock(&script_time);
    script(headless);
    int status = 0;
    try {
        status = entry();
    } catch (const pickwell::console::ScriptExhausted& e) {
        std::fprintf(stderr, "%s\n", e.what());
        status = kScriptRanOut;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "uncaught exception: %s\n", e.what());
        status = kUncaughtException;
    }
    if (::testing::Test::HasFailure())
        status = kCheckFailed;
    else if (!headless.script_finished() && !headless.has_idle_handler())
        status = kStepsLeft;
    std::fflush(nullptr);
    _exit(status);
}

}  // namespace

std::string describe(const ProgramOutcome& outcome) {
    switch (outcome.kind) {
        case ProgramOutcome::Kind::exited:
            return "exited with status " + std::to_string(outcome.code);
        case ProgramOutcome::Kind::killed:
            return "killed by signal " + std::to_string(outcome.code);
        case ProgramOutcome::Kind::script_ran_out:
            return "waited for input after the script's end";
        case ProgramOutcome::Kind::check_failed:
            return "a checkpoint failed (see above)";
        case ProgramOutcome::Kind::steps_left:
            return "returned before the script's end";
        case ProgramOutcome::Kind::timed_out:
            return "did not finish in time";
    }
    return "?";
}

ProgramOutcome run_program(int (*entry)(),
                           const std::function<void(pickwell::console::HeadlessHost&)>& script,
                           ProgramOptions options) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return {ProgramOutcome::Kind::killed, -1};
    if (pid == 0) run_child(entry, script, options);
    int status = 0;
    pid_t waited = 0;
    while ((waited = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
    }
    if (waited < 0) return {ProgramOutcome::Kind::killed, -1};
    if (WIFSIGNALED(status)) {
        const int sig = WTERMSIG(status);
        return {sig == SIGALRM ? ProgramOutcome::Kind::timed_out : ProgramOutcome::Kind::killed,
                sig};
    }
    const int code = WEXITSTATUS(status);
    if (code == kScriptRanOut) return {ProgramOutcome::Kind::script_ran_out, code};
    if (code == kCheckFailed) return {ProgramOutcome::Kind::check_failed, code};
    if (code == kStepsLeft) return {ProgramOutcome::Kind::steps_left, code};
    return {ProgramOutcome::Kind::exited, code};
}

}  // namespace testing_support
