#include "bench/session/task_usage.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace bench {
namespace {

// The number after "name:" in a /proc status file; empty when the line is missing.
std::optional<std::uint64_t> status_field(const std::filesystem::path& status,
                                          std::string_view name) {
    std::ifstream in(status);
    std::string line;
    while (std::getline(in, line)) {
        if (line.starts_with(name) && line.size() > name.size() && line[name.size()] == ':') {
            return std::stoull(line.substr(name.size() + 1));
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<TaskUsage> task_usage(pid_t pid) {
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    std::filesystem::directory_iterator entries(tasks, error);
    if (error) return std::nullopt;
    TaskUsage usage;
    for (const auto& task : entries) {
        // schedstat: time on the CPU, time waiting for it, time slices; all nanoseconds.
        std::ifstream schedstat(task.path() / "schedstat");
        std::uint64_t runtime = 0;
        if (!(schedstat >> runtime)) continue;  // the thread ended meanwhile
        usage.cpu_ns += runtime;
        const auto status = task.path() / "status";
        usage.context_switches += status_field(status, "voluntary_ctxt_switches").value_or(0) +
                                  status_field(status, "nonvoluntary_ctxt_switches").value_or(0);
    }
    return usage;
}

std::optional<std::uint64_t> peak_resident_bytes(pid_t pid) {
    const auto kib = status_field("/proc/" + std::to_string(pid) + "/status", "VmHWM");
    if (!kib) return std::nullopt;
    return *kib * 1024;
}

}  // namespace bench
