#include "console/host/terminal/terminal_session.h"

#include "console/host/terminal/linux_alt_watcher.h"
#include "console/host/terminal/terminal_restorer.h"

namespace pickwell::console::terminal {

std::unique_ptr<TerminalSession> TerminalSession::open(std::string& why) {
    auto tty = ControllingTty::open(why);
    if (!tty) return nullptr;
    const bool linux_console = linux_console_shift_state(tty->fd()).has_value();
    return std::unique_ptr<TerminalSession>(new TerminalSession(std::move(tty), linux_console));
}

TerminalSession::TerminalSession(std::unique_ptr<ControllingTty> tty, bool linux_console)
    : tty_(std::move(tty)), linux_console_(linux_console) {}

TerminalSession::~TerminalSession() {
    finish();
}

void TerminalSession::arm_restorer() {
    terminal_restorer::arm(tty_->fd(), tty_->saved(), modes_.disable_all());
}

void TerminalSession::start(std::string_view queries) {
    tty_->enter_raw_mode();
    const std::string bytes = enable_screen_modes(modes_, linux_console_, tty_->size());
    arm_restorer();
    tty_->write_all(bytes + std::string(queries));
}

void TerminalSession::enable(TerminalMode mode) {
    const std::string on = modes_.enable(std::move(mode));
    terminal_restorer::set_restore_bytes(modes_.disable_all());
    tty_->write_all(on);
}

bool TerminalSession::active() const {
    return terminal_restorer::armed();
}

void TerminalSession::resume() {
    if (active()) return;
    tty_->enter_raw_mode();
    arm_restorer();
    tty_->write_all(modes_.enable_all());
}

void TerminalSession::finish() {
    terminal_restorer::restore();
}

}  // namespace pickwell::console::terminal
