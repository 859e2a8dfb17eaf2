// Counts the system calls a program makes, by running it under strace -f with its log in a
// file: the count read at the start and at the end of a step gives the calls the step cost.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

class SyscallTrace {
  public:
    // Whether strace is installed; without it nothing is traced.
    static bool available();

    // A log file of its own under the temporary directory, removed with the trace.
    SyscallTrace();
    ~SyscallTrace();
    SyscallTrace(const SyscallTrace&) = delete;
    SyscallTrace& operator=(const SyscallTrace&) = delete;

    // `argv` run under strace, logging into this trace's file.
    std::vector<std::string> traced(const std::vector<std::string>& argv) const;
    // The calls logged so far, by any thread: each call once, when its line is complete (a call
    // one thread has not finished is counted once, not again when it resumes; signals and exits
    // are not calls).
    std::uint64_t calls() const;

  private:
    std::string path_;
};

// The number of calls in a log of strace -f, as calls() counts them.
std::uint64_t count_calls(const std::string& log);

}  // namespace bench
