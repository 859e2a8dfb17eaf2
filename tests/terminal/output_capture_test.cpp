// The capture of the program's output where no pseudo-terminal can be had (descriptors have run
// out): it closes what it opened, tries no more at the input queries that follow, and tries
// again for a host installed later. Each case runs in a child that has a pseudo-terminal of its
// own as its controlling terminal, on fd 1.
#include <dirent.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "hosts/terminal/output_capture.h"
#include "tests/terminal/own_terminal.h"

namespace pickwell::console::terminal {
namespace {

int open_descriptors() {
    DIR* dir = ::opendir("/proc/self/fd");
    if (dir == nullptr) return -1;
    int count = 0;
    while (::readdir(dir) != nullptr)
        ++count;
    ::closedir(dir);
    return count - 3;  // ".", ".." and the directory's own
}

// Makes the next descriptor opened the last one the process may have.
rlimit allow_one_more_descriptor() {
    rlimit old{};
    ::getrlimit(RLIMIT_NOFILE, &old);
    const int lowest_free = ::dup(0);
    ::close(lowest_free);
    rlimit tight = old;
    tight.rlim_cur = static_cast<rlim_t>(lowest_free) + 1;
    ::setrlimit(RLIMIT_NOFILE, &tight);
    return old;
}

struct Outcome {
    int before = 0;              // descriptors before the first query
    int after_failure = 0;       // after the query that could not have a pseudo-terminal
    int after_more_queries = 0;  // after more queries, with descriptors to spare again
    bool captured_meanwhile = true;
    bool captured_for_a_later_host = false;
};

Outcome run_without_pseudo_terminals(int report) {
    Outcome outcome;
    take_a_terminal_of_its_own();
    outcome.before = open_descriptors();
    const rlimit old = allow_one_more_descriptor();
    output_capture::start();
    ::setrlimit(RLIMIT_NOFILE, &old);
    outcome.after_failure = open_descriptors();
    for (int query = 0; query < 5; ++query)
        output_capture::start();
    outcome.after_more_queries = open_descriptors();
    outcome.captured_meanwhile = output_capture::running();
    output_capture::finish();
    output_capture::start();
    outcome.captured_for_a_later_host = output_capture::running();
    output_capture::finish();
    if (::write(report, &outcome, sizeof outcome) != sizeof outcome) ::_exit(3);
    ::_exit(0);
}

TEST(OutputCapture, ClosesWhatItOpenedAndStopsTryingWhereNoPseudoTerminalCanBeHad) {
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(report[0]);
        run_without_pseudo_terminals(report[1]);
    }
    ::close(report[1]);
    Outcome outcome;
    const ssize_t n = ::read(report[0], &outcome, sizeof outcome);
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    ASSERT_EQ(n, static_cast<ssize_t>(sizeof outcome));
    EXPECT_EQ(outcome.after_failure, outcome.before);
    EXPECT_EQ(outcome.after_more_queries, outcome.before);
    EXPECT_FALSE(outcome.captured_meanwhile);
    EXPECT_TRUE(outcome.captured_for_a_later_host);
}

}  // namespace
}  // namespace pickwell::console::terminal
