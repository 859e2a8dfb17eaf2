// What the kernel has accounted to a running process, summed over its threads: CPU time with
// nanosecond resolution (the scheduler's runtime, not the clock ticks of /proc/PID/stat),
// context switches (each one a wake-up or a preemption), and the peak of its resident memory.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>

namespace bench {

struct TaskUsage {
    std::uint64_t cpu_ns = 0;
    std::uint64_t context_switches = 0;  // voluntary and involuntary
};

// Empty once the process has gone.
std::optional<TaskUsage> task_usage(pid_t pid);

// VmHWM in bytes; empty once the process has gone.
std::optional<std::uint64_t> peak_resident_bytes(pid_t pid);

}  // namespace bench
