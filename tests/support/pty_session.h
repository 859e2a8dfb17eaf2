// Runs a program in a pseudo-terminal for end-to-end tests and benchmarks: everything it writes
// is kept and fed to a VtScreen, and the test types at it, signals it and waits for it.
//
// The program runs as a job of a small stand-in for a shell: the pty's session leader puts it
// in a process group of its own in the foreground, as a shell does, so that job control (Ctrl-Z,
// SIGTSTP, SIGCONT) and hang-up behave as they do under a real shell. Between the pty and the
// emulator the session can relay both directions with a delay, as a slow remote link does, and
// the shell can stay on the terminal after the program, to show what would reach it.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <deque>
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
    // Signals the program inherits as ignored (as under nohup); every other one it inherits with
    // its default action.
    std::vector<int> ignored_signals;
    // The link's delay in each direction: what the program writes reaches the emulator this
    // much later, and what is typed or replied reaches the program this much later, as over a
    // slow remote connection.
    milliseconds latency{0};
    // The link's throughput from the program to the terminal, in bytes a second (0: as fast as
    // the pty goes): what the program writes beyond what the kernel's buffers hold waits, as
    // on a slow serial or remote line.
    std::size_t bytes_per_second = 0;
    // The stand-in shell stays on the terminal after the program ended, as a real one does:
    // what reaches the terminal then is echoed by the restored line discipline and stays in
    // the shell's input.
    bool shell_stays = false;
    // The terminal speaks the kitty keyboard protocol: it answers the query for its flags
    // (CSI ? u) with the flags in force (none), before what follows the query.
    bool kitty_keyboard = false;
    // DEC private modes the terminal reports itself, in answer to DECRQM (CSI ? mode $ p), with
    // the state given (1 set, 2 reset, ...) while the program has not changed them.
    std::vector<std::pair<int, int>> reported_modes;
    // The terminal takes a program's request for a text area size (CSI 8 ; rows ; cols t) and
    // resizes itself.
    bool honour_size_requests = false;
    // How the terminal treats the request for its cursor style (DECRQSS for DECSCUSR): it answers
    // with the one style it has, leaves the request unanswered (while it answers the others),
    // or keeps one style for each screen, as kitty does: the alternate screen starts with the
    // default, the main screen's comes back when it is left, and the answer is the style of the
    // screen shown.
    enum class CursorStyles { one, unanswered, per_screen };
    CursorStyles cursor_styles = CursorStyles::one;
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

    // Types bytes at the program, as the terminal would send them; returns once they reached
    // the pty, after the link's latency.
    void send(std::string_view bytes);
    // Sends bytes on their way and returns at once, reading nothing meanwhile: what the
    // program writes stays unread, as with a terminal that stopped reading.
    void send_unread(std::string_view bytes);
    // Waits until everything on its way through the link has arrived and nothing more has come
    // for `quiet`.
    void settle(milliseconds quiet);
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
    // What the program wrote that the terminal has not read yet.
    std::size_t unread_output() const;
    VtScreen& screen() { return screen_; }
    const VtScreen& screen() const { return screen_; }
    // Every byte the program has written, in order.
    const std::string& output() const { return output_; }
    // The pty's termios now, and as it was before the program started.
    struct termios termios() const;
    const struct termios& initial_termios() const { return initial_termios_; }

  private:
    struct InFlight {
        std::chrono::steady_clock::time_point due;
        std::string bytes;
    };
    // Queues bytes for the program, after the link's latency.
    void to_program(std::string_view bytes);
    // What the terminal does with bytes the program wrote.
    void to_terminal(std::string_view bytes);
    void answer_own_queries(std::string& bytes);
    void deliver_due();
    bool link_idle() const { return to_screen_.empty() && to_program_.empty(); }
    // Waits up to `timeout` for anything (output, a job-control report, the end of the
    // program) and takes it in; the number of output bytes read.
    std::size_t step(milliseconds timeout);
    void read_output();
    // How many bytes the link lets through now, and how long until it lets some through.
    std::size_t link_allowance();
    milliseconds until_link_allows() const;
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
    PtyOptions options_;
    std::deque<InFlight> to_screen_;   // written by the program, not yet at the emulator
    std::deque<InFlight> to_program_;  // typed or replied, not yet at the pty
    double link_credit_ = 0;           // bytes the link may pass, with bytes_per_second
    std::chrono::steady_clock::time_point credited_at_ = std::chrono::steady_clock::now();
    std::string main_screen_cursor_;  // with per-screen cursor styles, the main screen's
};

// Empty when the two agree in every flag, the speeds and the control characters; otherwise
// what differs, for failure messages.
std::string termios_difference(const struct termios& expected, const struct termios& actual);

}  // namespace testing_support
