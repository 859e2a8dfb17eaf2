// Runs a program in a pseudo-terminal for end-to-end tests and benchmarks: everything it writes
// is kept and fed to a VtScreen, and the test types at it, signals it and waits for it.
//
// The program runs as a job of a small stand-in for a shell: the pty's session leader puts it
// in a process group of its own in the foreground, as a shell does, so that job control (Ctrl-Z,
// SIGTSTP, SIGCONT) and hang-up behave as they do under a real shell.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/support/vterm_screen.h"

namespace testing_support {

using std::chrono::milliseconds;

struct PtyOptions {
    int cols = 80;
    int rows = 25;
    // Set in the program's environment over the test's own; a value of nullopt removes the
    // variable. TERM=xterm-256color, LANG=C.UTF-8 and LC_ALL=C.UTF-8 come first.
    std::vector<std::pair<std::string, std::optional<std::string>>> env;
    // Whether the emulator answers the program's queries (Device Attributes, cursor position)
    // as a real terminal does, or stays silent like a terminal that answers nothing.
    bool answer_queries = true;
    // Standard input from /dev/null instead of the terminal (the program must find its
    // controlling terminal by itself).
    bool stdin_from_null = false;
    // Whether the stand-in shell passes a hang-up on to the program as SIGHUP, as shells do.
    // Without, the program learns that the terminal went away only from reading it.
    bool forward_hangup = true;
};

class PtySession {
  public:
    // Starts argv[0] (a path) with the arguments argv[1...]. Throws std::runtime_error when
    // the pty or the processes cannot be made; a program that cannot be executed ends with
    // status 127.
    explicit PtySession(std::vector<std::string> argv, PtyOptions options = {});
    // Kills the program (SIGKILL) if it still runs, and reaps it.
    ~PtySession();
    PtySession(const PtySession&) = delete;
    PtySession& operator=(const PtySession&) = delete;

    // Types bytes at the program, as the terminal would send them.
    void send(std::string_view bytes);
    // Sets the window size (the kernel signals SIGWINCH) and resizes the emulator.
    void resize(int cols, int rows);

    // Reads what the program writes until `done(screen)` holds or `timeout` passes; checks
    // before the first read. False on timeout, or once the program has closed the terminal
    // and the condition still does not hold.
    bool wait_until(const std::function<bool(const VtScreen&)>& done, milliseconds timeout);
    bool wait_for_text(std::string_view utf8, milliseconds timeout);
    // Until nothing has arrived for `quiet` (a frame is complete); false if output still
    // flows at `timeout`.
    bool wait_quiet(milliseconds quiet, milliseconds timeout);
    // Waits up to `timeout` for output and returns once some has been read: the number of
    // bytes read.
    std::size_t pump(milliseconds timeout);

    // The program's exit status, or 128 + the signal that ended it; empty on timeout. Output
    // is read meanwhile, so the program never blocks on a full pty.
    std::optional<int> wait_exit(milliseconds timeout);
    // Whether the program is stopped (job control), waiting up to `timeout` for it. What it
    // wrote just before stopping may still be on its way: wait_until what it should show.
    bool wait_stopped(milliseconds timeout);
    // As last reported; the report of a continue may come after the program's first output.
    bool stopped() const { return stopped_; }
    bool running() const { return !exit_status_; }

    // Signals the program (not the stand-in shell).
    void kill(int signal);
    // Closes the master side: the terminal goes away, as when its window is closed. The screen
    // and the bytes read so far stay readable; termios() is no longer available.
    void hangup();

    pid_t pid() const { return program_; }
    int master_fd() const { return master_; }
    VtScreen& screen() { return screen_; }
    const VtScreen& screen() const { return screen_; }
    // Every byte the program has written, in order.
    const std::string& output() const { return output_; }
    // The pty's termios now, and as it was before the program started.
    struct termios termios() const;
    const struct termios& initial_termios() const { return initial_termios_; }

  private:
    // Waits up to `timeout` for anything (output, a job-control report, the end of the
    // program) and takes it in; the number of output bytes read.
    std::size_t step(milliseconds timeout);
    void read_output();
    void read_reports();
    void write_pending();
    void reap();

    VtScreen screen_;
    int master_ = -1;
    int reports_ = -1;    // the stand-in shell's pipe: the program's pid, then 'S'top / 'C'ont
    int leader_fd_ = -1;  // pidfd of the stand-in shell
    pid_t leader_ = -1;   // the stand-in shell, session leader of the pty
    pid_t program_ = -1;  // the program under test
    std::optional<int> exit_status_;
    bool stopped_ = false;
    bool closed_ = false;  // the program's side of the pty is closed: no more output
    std::string output_;
    std::string pending_input_;  // typed or replied bytes not yet written
    struct termios initial_termios_ {};
};

// Empty when the two agree in every flag, the speeds and the control characters; otherwise
// what differs, for failure messages.
std::string termios_difference(const struct termios& expected, const struct termios& actual);

}  // namespace testing_support
