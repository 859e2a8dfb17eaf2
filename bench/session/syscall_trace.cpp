#include "bench/session/syscall_trace.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace bench {
namespace {

constexpr const char* kStrace = "/usr/bin/strace";

// A line of strace -f: the thread's id, spaces, then the call, a resumption, a signal or an exit.
bool starts_a_call(std::string_view line) {
    const std::size_t at = line.find_first_not_of("0123456789 ");
    if (at == std::string_view::npos) return false;
    line.remove_prefix(at);
    return !line.starts_with("<...") && !line.starts_with("---") && !line.starts_with("+++");
}

}  // namespace

bool SyscallTrace::available() {
    return ::access(kStrace, X_OK) == 0;
}

SyscallTrace::SyscallTrace() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr ? tmp : "/tmp") + "/syscall-trace-XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) throw std::runtime_error("cannot make a file for the system call trace");
    ::close(fd);
    path_ = pattern;
}

SyscallTrace::~SyscallTrace() {
    ::unlink(path_.c_str());
}

std::vector<std::string> SyscallTrace::traced(const std::vector<std::string>& argv) const {
    std::vector<std::string> with{kStrace, "-f", "-qq", "-o", path_, "--"};
    with.insert(with.end(), argv.begin(), argv.end());
    return with;
}

std::uint64_t SyscallTrace::calls() const {
    std::ifstream in(path_);
    std::stringstream log;
    log << in.rdbuf();
    return count_calls(log.str());
}

std::uint64_t count_calls(const std::string& log) {
    std::uint64_t calls = 0;
    std::size_t begin = 0;
    // Only complete lines: the last one may be a call still in progress.
    for (std::size_t end = log.find('\n'); end != std::string::npos;
         begin = end + 1, end = log.find('\n', begin)) {
        if (starts_a_call(std::string_view(log).substr(begin, end - begin))) ++calls;
    }
    return calls;
}

}  // namespace bench
