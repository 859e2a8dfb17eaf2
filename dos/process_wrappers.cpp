// <process.h>: other programs run on the terminal the host gives back meanwhile
// (pickwell::console::run_on_terminal).
#include <errno.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdarg>
#include <cstdio>
#include <vector>

#include <pickwell/terminal_lending.h>

#include "process.h"

// Declared under these names; the C library's own from here on.
#undef system
#undef execl
#undef execle
#undef execlp
#undef execlpe
#undef execv
#undef execve
#undef execvp
#undef execvpe

extern "C" char** environ;

namespace {

using pickwell::console::run_on_terminal;

// An l form's arguments from `arg0` on up to the null pointer, then the environment after it
// when `with_environment`.
struct ArgumentList {
    std::vector<char*> argv;
    char* const* envp = environ;
};

ArgumentList collect(const char* arg0, va_list rest, bool with_environment) {
    ArgumentList list;
    for (const char* arg = arg0; arg != nullptr; arg = va_arg(rest, const char*))
        list.argv.push_back(const_cast<char*>(arg));
    list.argv.push_back(nullptr);
    if (with_environment) list.envp = va_arg(rest, char* const*);
    return list;
}

// SIGINT and SIGQUIT ignored while the program waits for its command, as system() does: the
// keys that send them are the command's while it has the terminal.
class KeyboardSignalsIgnored {
  public:
    KeyboardSignalsIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGINT, &ignore, &interrupt_);
        ::sigaction(SIGQUIT, &ignore, &quit_);
    }
    ~KeyboardSignalsIgnored() {
        ::sigaction(SIGINT, &interrupt_, nullptr);
        ::sigaction(SIGQUIT, &quit_, nullptr);
    }
    KeyboardSignalsIgnored(const KeyboardSignalsIgnored&) = delete;
    KeyboardSignalsIgnored& operator=(const KeyboardSignalsIgnored&) = delete;

  private:
    struct sigaction interrupt_ {};
    struct sigaction quit_ {};
};

// A wait status as a shell reports it: the exit status, or 128 plus the signal that ended it.
int status_of(int status) {
    if (status == -1) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Runs the program and waits for it: its status (status_of), or -1 with errno set when it could
// not be started.
int spawn_and_wait(const char* path, char* const argv[], char* const envp[], bool search) {
    const KeyboardSignalsIgnored ignored;
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGQUIT);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t child = -1;
    const int failed = search ? posix_spawnp(&child, path, nullptr, &attributes, argv, envp)
                              : posix_spawn(&child, path, nullptr, &attributes, argv, envp);
    posix_spawnattr_destroy(&attributes);
    if (failed != 0) {
        errno = failed;
        return -1;
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return status_of(status);
}

// Returns only when the exec failed: -1, with errno set. What the program's streams hold goes out
// first, as it would at its end.
int exec(const char* path, char* const argv[], char* const envp[], bool search) {
    std::fflush(nullptr);
    return run_on_terminal([&] {
        if (search) {
            ::execvpe(path, argv, envp);
        } else {
            ::execve(path, argv, envp);
        }
        return -1;
    });
}

int spawn(int mode, const char* path, char* const argv[], char* const envp[], bool search) {
    if (mode == P_OVERLAY) return exec(path, argv, envp, search);
    if (mode != P_WAIT) {
        errno = EINVAL;
        return -1;
    }
    std::fflush(nullptr);
    return run_on_terminal([&] { return spawn_and_wait(path, argv, envp, search); });
}

}  // namespace

extern "C" {

int pickwell_system(const char* command) {
    // Whether there is a shell at all needs no terminal.
    if (command == nullptr) return ::system(nullptr);
    std::fflush(nullptr);
    return run_on_terminal([command] { return status_of(::system(command)); });
}

// The l forms, each in terms of its v form.
#define PICKWELL_L_FORM(name, v_call, with_environment)                  \
    int name(const char* path, const char* arg0, ...) {                  \
        va_list rest;                                                    \
        va_start(rest, arg0);                                            \
        const ArgumentList list = collect(arg0, rest, with_environment); \
        va_end(rest);                                                    \
        return v_call;                                                   \
    }
PICKWELL_L_FORM(pickwell_execl, exec(path, list.argv.data(), list.envp, false), false)
PICKWELL_L_FORM(pickwell_execle, exec(path, list.argv.data(), list.envp, false), true)
PICKWELL_L_FORM(pickwell_execlp, exec(path, list.argv.data(), list.envp, true), false)
PICKWELL_L_FORM(pickwell_execlpe, exec(path, list.argv.data(), list.envp, true), true)
#undef PICKWELL_L_FORM

#define PICKWELL_SPAWN_L_FORM(name, search, with_environment)            \
    int name(int mode, const char* path, const char* arg0, ...) {        \
        va_list rest;                                                    \
        va_start(rest, arg0);                                            \
        const ArgumentList list = collect(arg0, rest, with_environment); \
        va_end(rest);                                                    \
        return spawn(mode, path, list.argv.data(), list.envp, search);   \
    }
PICKWELL_SPAWN_L_FORM(spawnl, false, false)
PICKWELL_SPAWN_L_FORM(spawnle, false, true)
PICKWELL_SPAWN_L_FORM(spawnlp, true, false)
PICKWELL_SPAWN_L_FORM(spawnlpe, true, true)
#undef PICKWELL_SPAWN_L_FORM

int spawnv(int mode, const char* path, char* const argv[]) {
    return spawn(mode, path, argv, environ, false);
}
int spawnve(int mode, const char* path, char* const argv[], char* const envp[]) {
    return spawn(mode, path, argv, envp, false);
}
int spawnvp(int mode, const char* file, char* const argv[]) {
    return spawn(mode, file, argv, environ, true);
}
int spawnvpe(int mode, const char* file, char* const argv[], char* const envp[]) {
    return spawn(mode, file, argv, envp, true);
}

int pickwell_execv(const char* path, char* const argv[]) {
    return exec(path, argv, environ, false);
}
int pickwell_execve(const char* path, char* const argv[], char* const envp[]) {
    return exec(path, argv, envp, false);
}
int pickwell_execvp(const char* file, char* const argv[]) {
    return exec(file, argv, environ, true);
}
int pickwell_execvpe(const char* file, char* const argv[], char* const envp[]) {
    return exec(file, argv, envp, true);
}

}  // extern "C"
