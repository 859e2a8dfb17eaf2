// A DOS-era program for the tests of children and the shell: it shows "ready" through conio, then
// does what its first argument says and shows "back N" with what that returned, then waits for
// 'q':
//   fork      forks three children that end while it runs: by exit(0), by _exit(0) and by
//             SIGTERM; N is how many ended as they should
//   system    system("sh -c 'read x; echo $x'")
//   spawn     spawnl(P_WAIT, "/bin/sh", "sh", "-c", "echo spawned; exit 3", NULL)
//   exec      execl("/bin/sh", "sh", "-c", "echo x", NULL): it never comes back
//   outlive   system() of a command that goes on after the program: it ends at once
//   writer F  forks a child that, once the program has ended, writes 1 MB to standard output
//             and then says in the file F how many of its writes failed; the program ends
//             at once
#include <conio.h>
#include <process.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

int fork_children() {
    int as_expected = 0;
    for (int way = 0; way < 3; ++way) {
        const pid_t child = ::fork();
        if (child == 0) {
            if (way == 0) std::exit(0);
            if (way == 1) ::_exit(0);
            ::raise(SIGTERM);
            ::_exit(1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        const bool ended = way < 2 ? WIFEXITED(status) && WEXITSTATUS(status) == 0
                                   : WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM;
        as_expected += ended ? 1 : 0;
    }
    return as_expected;
}

void write_after_the_end(const char* report) {
    // Taken before the fork: the program may be gone before the child first looks.
    const pid_t parent = ::getpid();
    if (::fork() != 0) return;
    while (::getppid() == parent)
        ::usleep(10'000);
    const std::string block(4096, 'x');
    int failed = 0;
    for (int i = 0; i < 256; ++i) {
        if (::write(1, block.data(), block.size()) < 0) ++failed;
    }
    if (std::FILE* out = std::fopen(report, "w")) {
        std::fprintf(out, "%d of 256 failed\n", failed);
        std::fclose(out);
    }
    ::_exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "";
    cputs("ready");
    getch();
    int result = -1;
    if (what == "fork") result = fork_children();
    if (what == "system") result = system("sh -c 'read x; echo $x'");
    if (what == "spawn")
        result = spawnl(P_WAIT, "/bin/sh", "sh", "-c", "echo spawned; exit 3", nullptr);
    if (what == "exec") result = execl("/bin/sh", "sh", "-c", "echo x", nullptr);
    if (what == "outlive") return system("(sleep 0.5; echo outlived) &");
    if (what == "writer" && argc > 2) {
        write_after_the_end(argv[2]);
        return 0;
    }
    gotoxy(1, 3);
    cprintf("back %d", result);
    while (getch() != 'q') {
    }
    return 0;
}
