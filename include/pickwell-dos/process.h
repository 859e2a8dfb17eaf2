/* <process.h> for programs of the DOS era: running other programs. system() and the spawn
   family with P_WAIT give the terminal back while the command runs, with the program's standard
   streams on it, and then take it again and draw the screen anew, as "shell to DOS" did; the exec
   family gives it back for good, and takes it again only when the exec fails. getpid() is the C
   library's. The names the C library has too (system, execl, execv...) reach this library's
   functions through macros; the C library's headers come first, so that the macros rename
   nothing in them. The same in C and C++. */
#ifndef PICKWELL_DROP_IN_PROCESS_H
#define PICKWELL_DROP_IN_PROCESS_H

#include <stdlib.h>
#include <unistd.h>

#include <pickwell/dos_platform.h>

/* The spawn functions' modes: wait for the command, or run it in place of the program (an
   exec). P_NOWAIT, which DOS had no way to do either, fails with EINVAL. */
#define P_WAIT 0
#define P_NOWAIT 1
#define P_OVERLAY 2

#define system pickwell_system
#define execl pickwell_execl
#define execle pickwell_execle
#define execlp pickwell_execlp
#define execlpe pickwell_execlpe
#define execv pickwell_execv
#define execve pickwell_execve
#define execvp pickwell_execvp
#define execvpe pickwell_execvpe

PICKWELL_C_BEGIN

int pickwell_system(const char* command);

/* The l forms take the arguments one by one, ended by a null pointer (then, for the e forms, the
   environment); the p forms look the program up in PATH. */
int spawnl(int mode, const char* path, const char* arg0, ...);
int spawnle(int mode, const char* path, const char* arg0, ...);
int spawnlp(int mode, const char* file, const char* arg0, ...);
int spawnlpe(int mode, const char* file, const char* arg0, ...);
int spawnv(int mode, const char* path, char* const argv[]);
int spawnve(int mode, const char* path, char* const argv[], char* const envp[]);
int spawnvp(int mode, const char* file, char* const argv[]);
int spawnvpe(int mode, const char* file, char* const argv[], char* const envp[]);

int pickwell_execl(const char* path, const char* arg0, ...);
int pickwell_execle(const char* path, const char* arg0, ...);
int pickwell_execlp(const char* file, const char* arg0, ...);
int pickwell_execlpe(const char* file, const char* arg0, ...);
int pickwell_execv(const char* path, char* const argv[]);
int pickwell_execve(const char* path, char* const argv[], char* const envp[]);
int pickwell_execvp(const char* file, char* const argv[]);
int pickwell_execvpe(const char* file, char* const argv[], char* const envp[]);

PICKWELL_C_END

#endif
