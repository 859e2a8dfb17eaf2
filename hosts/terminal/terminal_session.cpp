#include "hosts/terminal/terminal_session.h"

#include "hosts/terminal/linux_alt_watcher.h"
#include "hosts/terminal/terminal_restorer.h"

namespace pickwell::console::terminal {
namespace {

// The size asked of a terminal too small for the screen the PC starts with.
constexpr TerminalSize kScreenSize{kDefaultScreenSize.cols, kDefaultScreenSize.rows};

TerminalSession::StepHook step_hook = nullptr;

void done(TerminalSession::SetUpStep step) {
    if (step_hook != nullptr) step_hook(step);
}

}  // namespace

void TerminalSession::set_step_hook(StepHook hook) {
    step_hook = hook;
}

std::unique_ptr<TerminalSession> TerminalSession::open(std::string& why) {
    auto tty = ControllingTty::open(why);
    if (!tty) return nullptr;
    const bool linux_console = linux_console_shift_state(tty->fd()).has_value();
    return std::unique_ptr<TerminalSession>(new TerminalSession(std::move(tty), linux_console));
}

TerminalSession::TerminalSession(std::unique_ptr<ControllingTty> tty, bool linux_console)
    : tty_(std::move(tty)), linux_console_(linux_console) {
    enable_screen_modes(modes_, linux_console_);
}

TerminalSession::~TerminalSession() {
    finish();
}

std::string TerminalSession::leave_screen() const {
    return modes_.disable_all(true) + modes::alternate_screen().off;
}

void TerminalSession::update_restorer() {
    terminal_restorer::update(leave_screen(), modes_.disable_all(false));
}

// Arms the restorer with what will be switched on, and only then switches it on: raw mode,
// the alternate screen, the modes, and `bytes`.
void TerminalSession::set_up(std::string_view bytes) {
    done(SetUpStep::begun);
    put_back(size_back_, "");
    asked_from_.reset();
    const auto size = tty_->size();
    // The queries first, so that the terminal answers for the screen the user had (a terminal
    // may keep a cursor style for each screen).
    std::string on(bytes);
    on += modes::alternate_screen().on + modes_.enable_all();
    // Asked only of a terminal that is too small.
    if (size && !holds_screen(*size, kDefaultScreenSize)) {
        asked_from_ = size;
        on += modes::text_area(kScreenSize);
    }
    tty_->save_settings();
    terminal_restorer::arm(tty_->fd(), tty_->saved(), leave_screen(), modes_.disable_all(false));
    done(SetUpStep::armed);
    tty_->enter_raw_mode();
    done(SetUpStep::raw_mode);
    terminal_restorer::reached(terminal_restorer::Stage::screen_modes);
    write(on);
    done(SetUpStep::screen_modes);
}

void TerminalSession::start(std::string_view queries) {
    set_up(queries);
}

void TerminalSession::enable(TerminalMode mode) {
    const std::string on = modes_.enable(std::move(mode));
    if (!active()) return;  // switched on with the others when the terminal is set up again
    update_restorer();
    write(on);
}

bool TerminalSession::write(std::string_view bytes) {
    return terminal_restorer::write_while_armed(bytes);
}

bool TerminalSession::active() const {
    return terminal_restorer::armed();
}

void TerminalSession::resume() {
    if (!active()) set_up("");
}

void TerminalSession::size_changed(std::optional<TerminalSize> size) {
    if (!asked_from_) return;
    if (size == kScreenSize) {
        put_back(size_back_, modes::text_area(*asked_from_));
    } else {
        put_back(size_back_, "");
        asked_from_.reset();
    }
}

void TerminalSession::put_back(std::optional<TerminalMode>& current, std::string off) {
    if (current && current->off == off) return;
    if (current) modes_.remove(*current);
    current.reset();
    if (!off.empty()) {
        current = TerminalMode{"", std::move(off)};
        modes_.enable(*current);
    }
    if (active()) update_restorer();
}

void TerminalSession::cursor_style_found(int style) {
    found_style_ = style;
    put_shape_back();
}

void TerminalSession::cursor_shape_set() {
    if (shape_set_) return;
    shape_set_ = true;
    put_shape_back();
}

std::string TerminalSession::own_shape_code() const {
    return found_style_ ? "\x1b[" + std::to_string(*found_style_) + " q"
                        : std::string(cursor_codes().reset);
}

void TerminalSession::put_shape_back() {
    if (shape_set_) put_back(shape_back_, own_shape_code());
}

void TerminalSession::finish(std::span<const std::string> main_screen) {
    terminal_restorer::restore(terminal_restorer::Drain::await_answer, main_screen);
}

}  // namespace pickwell::console::terminal
