#include "bench/session/syscall_trace.h"

#include <gtest/gtest.h>

namespace {

TEST(CountCalls, CountsEachCallOnceAndNothingElse) {
    const struct {
        const char* log;
        std::uint64_t calls;
    } cases[] = {
        {"", 0},
        {"101 read(3, \"\\33[B\", 4096) = 3\n101 write(3, \"x\", 1) = 1\n", 2},
        // A call another thread interrupted is one call, not two.
        {"101 poll([{fd=3}], 1, -1 <unfinished ...>\n102 getpid() = 102\n"
         "101 <... poll resumed>) = 1\n",
         2},
        {"101 --- SIGWINCH {si_signo=SIGWINCH} ---\n101 +++ exited with 0 +++\n", 0},
        // The last line is still being written: the call has not returned yet.
        {"101 read(3, \"a\", 4096) = 1\n101 poll([{fd=3}], 1, -1", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bench::count_calls(c.log), c.calls) << c.log;
}

}  // namespace
