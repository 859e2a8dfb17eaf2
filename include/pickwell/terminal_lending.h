// Running another program (a shell, a command) on the terminal a host draws on, as "shell to
// DOS" did: the host gives the terminal back as at the end (main screen, the user's settings,
// what the program wrote so far shown), with the program's standard streams on it, the command
// runs, and the host then sets the terminal up again and draws the whole screen anew. The
// terminal host lends its terminal this way; the DOS drop-in <process.h> runs its commands so.
#pragma once

#include <functional>

#pragma GCC visibility push(default)

namespace pickwell::console {

// How a host lends its terminal: lend() gives it back (false when the host has not set it up,
// then take_back() is not called), take_back() sets it up again and redraws.
struct TerminalLender {
    bool (*lend)();
    void (*take_back)();
};
// Set by a host on a terminal while it is in use; an empty lender (the default) has none.
void set_terminal_lender(TerminalLender lender);

// Runs `command` with the terminal lent to it where a host has one set up; otherwise just runs
// it. A command that never returns (an exec) leaves the terminal given back for good. Returns
// what `command` returned, with errno as it left it.
int run_on_terminal(const std::function<int()>& command);

}  // namespace pickwell::console

#pragma GCC visibility pop
