// A real fault after the terminal was set up, in a child that allows core dumps: the terminal is
// given back, the program's own handler (installed before the host's) sees the fault's code and
// address as the kernel gave them, and the process dies of the fault with a core dump. Not built
// with the sanitizers, whose runtime takes the fault signals for itself.
#include <signal.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "hosts/terminal/signal_handlers.h"
#include "hosts/terminal/terminal_restorer.h"
#include "tests/terminal/pseudo_terminal.h"

namespace pickwell::console::terminal {
namespace {

void* forbidden_page = nullptr;
int report_fd = -1;

// What the kernel reported, passed to the test; then the default action, which the faulting
// instruction meets when it runs again.
void on_fault(int sig, siginfo_t* info, void*) {
    const int seen[3] = {sig, info->si_code,
                         info->si_addr == forbidden_page && !terminal_restorer::armed() ? 1 : 0};
    [[maybe_unused]] const ssize_t n = ::write(report_fd, seen, sizeof seen);
    ::signal(sig, SIG_DFL);
}

TEST(Crash, RestoresAndDiesOfTheFaultWithItsContext) {
    PseudoTerminal pty;
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    char directory[] = "/tmp/crash-XXXXXX";
    ASSERT_NE(::mkdtemp(directory), nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::chdir(directory);  // where the core goes
        rlimit core{};
        ::getrlimit(RLIMIT_CORE, &core);
        core.rlim_cur = core.rlim_max;
        ::setrlimit(RLIMIT_CORE, &core);
        report_fd = report[1];
        forbidden_page = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        struct sigaction own {};
        own.sa_sigaction = on_fault;
        own.sa_flags = SA_SIGINFO;
        ::sigaction(SIGSEGV, &own, nullptr);

        SignalHandlers handlers;
        pty.make_raw();
        arm_set_up(pty, "\x1b[?1049l", "\x1b[0m");
        ::_exit(*static_cast<volatile int*>(forbidden_page));
    }
    ::close(report[1]);
    int status = 0;
    ::waitpid(child, &status, 0);
    int seen[3] = {};
    EXPECT_EQ(::read(report[0], seen, sizeof seen), static_cast<ssize_t>(sizeof seen));
    ::close(report[0]);
    std::filesystem::remove_all(directory);

    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);
    EXPECT_EQ(seen[0], SIGSEGV);
    EXPECT_EQ(seen[1], SEGV_ACCERR);
    EXPECT_EQ(seen[2], 1) << "the handler saw another address, or the terminal still set up";
    EXPECT_TRUE(WCOREDUMP(status));
    EXPECT_EQ(pty.sent(), "\x18\x1b[?1049l\x1b[0m");
    EXPECT_TRUE(pty.restored());
}

// Without a handler of the program's, the fault returns to its instruction with the default
// action in place: the process dies of the same fault, not of a signal raised in a handler.
TEST(Crash, WithoutAHandlerOfTheProgramsDiesAtTheFault) {
    PseudoTerminal pty;
    const pid_t child = ::fork();
    if (child == 0) {
        SignalHandlers handlers;
        pty.make_raw();
        arm_set_up(pty, "\x1b[?1049l", "");
        void* page = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        ::_exit(*static_cast<volatile int*>(page));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);
    EXPECT_EQ(pty.sent(), "\x18\x1b[?1049l");
    EXPECT_TRUE(pty.restored());
}

}  // namespace
}  // namespace pickwell::console::terminal
