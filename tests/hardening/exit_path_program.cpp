// A program for the exit-path tests: it shows "ready" through conio and waits for keys. 'q'
// clears the screen and ends it (so its last screen leaves nothing); each 'n' paints the whole
// screen anew in cells of changing colours (a large frame). Its arguments set it up as a program
// can be before the terminal host starts:
//   handle SIG         a handler of its own for SIG, which says so on the terminal itself (its
//                      standard output is kept until it ends) and returns;
//   seam PHASE STEP    SIGTERM raised right after step STEP (0-3) of the terminal's set-up in
//                      PHASE, "start" or "resume";
//   solid              the solid cursor instead of the normal one.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include <pickwell/classic.h>

#include "hosts/terminal/terminal_session.h"

namespace {

using pickwell::console::terminal::TerminalSession;

void say_handled(int) {
    constexpr char kSaid[] = "handled by the program\r\n";
    const int tty = ::open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (tty < 0) return;
    [[maybe_unused]] const ssize_t n = ::write(tty, kSaid, sizeof kSaid - 1);
    ::close(tty);
}

bool seam_in_resume = false;
int seam_step = -1;
int set_ups_begun = 0;

void raise_at_seam(TerminalSession::SetUpStep step) {
    if (step == TerminalSession::SetUpStep::begun) ++set_ups_begun;
    const bool in_phase = seam_in_resume ? set_ups_begun == 2 : set_ups_begun == 1;
    if (in_phase && static_cast<int>(step) == seam_step) ::raise(SIGTERM);
}

void paint(int round) {
    for (int row = 1; row <= 25; ++row) {
        gotoxy(1, row);
        for (int col = 1; col <= (row == 25 ? 79 : 80); ++col) {
            textattr((row * 80 + col + round) % 256);
            putch('A' + (col + round) % 26);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "handle") == 0 && i + 1 < argc) {
            ::signal(std::atoi(argv[++i]), say_handled);
        } else if (std::strcmp(argv[i], "seam") == 0 && i + 2 < argc) {
            seam_in_resume = std::strcmp(argv[++i], "resume") == 0;
            seam_step = std::atoi(argv[++i]);
            TerminalSession::set_step_hook(raise_at_seam);
        } else if (std::strcmp(argv[i], "solid") == 0) {
            _setcursortype(_SOLIDCURSOR);
        }
    }
    cputs("ready");
    for (int round = 0;; ++round) {
        const int key = getch();
        if (key == 'q') {
            clrscr();
            return 0;
        }
        if (key == 'n') paint(round);
    }
}
