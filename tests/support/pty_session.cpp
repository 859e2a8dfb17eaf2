#include "tests/support/pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace testing_support {
namespace {

// DECSCUSR's sequence for the cursor the emulator shows.
std::string cursor_style_code(const VtModes& modes) {
    const int shape = modes.cursor_shape == CursorShape::block       ? 1
                      : modes.cursor_shape == CursorShape::underline ? 3
                                                                     : 5;
    return "\x1b[" + std::to_string(shape + (modes.cursor_blink ? 0 : 1)) + " q";
}

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

void set_window_size(int master, int cols, int rows) {
    const winsize size{.ws_row = static_cast<unsigned short>(rows),
                       .ws_col = static_cast<unsigned short>(cols),
                       .ws_xpixel = 0,
                       .ws_ypixel = 0};
    if (ioctl(master, TIOCSWINSZ, &size) != 0) fail("TIOCSWINSZ");
}

milliseconds remaining_until(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? left : milliseconds(0);
}

// "NAME=value" strings: the test's environment with the overrides applied; of two overrides of
// one name, the later wins.
std::vector<std::string> program_environment(const PtyOptions& options) {
    std::map<std::string, std::optional<std::string>, std::less<>> overrides = {
        {"TERM", "xterm-256color"}, {"LANG", "C.UTF-8"}, {"LC_ALL", "C.UTF-8"}};
    for (const auto& [name, value] : options.env)
        overrides[name] = value;
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        if (!overrides.contains(text.substr(0, text.find('=')))) result.emplace_back(text);
    }
    for (const auto& [name, value] : overrides) {
        if (value) result.push_back(name + "=" + *value);
    }
    return result;
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (auto& s : strings)
        result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

// The stand-in shell: runs between fork and _exit, so only async-signal-safe calls.

volatile pid_t job = 0;

void pass_on_hangup(int) {
    ::kill(-job, SIGHUP);
    ::kill(-job, SIGCONT);
}

void write_all(int fd, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes += n;
        size -= static_cast<std::size_t>(n);
    }
}

void set_disposition(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

[[noreturn]] void run_job(char* const argv[], char* const envp[], const PtyOptions& options) {
    // In the foreground before the program starts, so its first read of the terminal is allowed.
    setpgid(0, 0);
    tcsetpgrp(1, getpid());
    for (int signal = 1; signal < NSIG; ++signal) {
        if (signal != SIGKILL && signal != SIGSTOP) set_disposition(signal, SIG_DFL);
    }
    for (const int signal : options.ignored_signals)
        set_disposition(signal, SIG_IGN);
    if (options.stdin_from_null) {
        const int null = ::open("/dev/null", O_RDONLY);
        dup2(null, 0);
        ::close(null);
    }
    close_range(3, ~0U, 0);
    execve(argv[0], argv, envp);
    _exit(127);
}

[[noreturn]] void run_leader(const char* slave, int reports, char* const argv[], char* const envp[],
                             const PtyOptions& options) {
    setsid();
    const int tty = ::open(slave, O_RDWR);  // the first terminal a session leader opens is its own
    if (tty < 0) _exit(126);
    dup2(tty, 0);
    dup2(tty, 1);
    dup2(tty, 2);
    dup2(reports, 3);
    close_range(4, ~0U, 0);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    set_disposition(SIGCHLD, SIG_DFL);
    for (const int signal : {SIGINT, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU}) {
        set_disposition(signal, SIG_IGN);
    }
    set_disposition(SIGHUP, options.forward_hangup ? pass_on_hangup : SIG_IGN);
    const pid_t child = fork();
    if (child == 0) run_job(argv, envp, options);
    if (child < 0) _exit(126);
    job = child;
    setpgid(child, child);
    write_all(3, &child, sizeof child);
    while (true) {
        int status = 0;
        if (waitpid(child, &status, WUNTRACED | WCONTINUED) < 0) {
            if (errno == EINTR) continue;
            _exit(126);
        }
        if (WIFSTOPPED(status)) write_all(3, "S", 1);
        if (WIFCONTINUED(status)) write_all(3, "C", 1);
        if (!WIFEXITED(status) && !WIFSIGNALED(status)) continue;
        const int ended = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (!options.shell_stays) _exit(ended);
        // Tell the test, then stay on the terminal until killed.
        char report[1 + sizeof ended] = {'E'};
        std::memcpy(report + 1, &ended, sizeof ended);
        write_all(3, report, sizeof report);
        while (true)
            pause();
    }
}

}  // namespace

PtySession::PtySession(std::vector<std::string> argv, PtyOptions options)
    : screen_(options.cols, options.rows), options_(options) {
    if (argv.empty()) throw std::invalid_argument("no program to run");
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0) fail("posix_openpt");
    if (grantpt(master_) != 0 || unlockpt(master_) != 0) fail("grantpt/unlockpt");
    const std::string slave = ptsname(master_);
    set_window_size(master_, options.cols, options.rows);
    if (tcgetattr(master_, &initial_termios_) != 0) fail("tcgetattr");
    if (options.answer_queries) {
        screen_.set_reply_sink([this](std::string_view reply) { to_program(reply); });
    }

    std::vector<std::string> environment = program_environment(options);
    std::vector<char*> envp = pointers(environment);
    std::vector<char*> args = pointers(argv);
    int pipe_fds[2];
    if (pipe2(pipe_fds, O_CLOEXEC) != 0) fail("pipe2");
    leader_ = fork();
    if (leader_ == 0) run_leader(slave.c_str(), pipe_fds[1], args.data(), envp.data(), options);
    ::close(pipe_fds[1]);
    reports_ = pipe_fds[0];
    if (leader_ < 0) fail("fork");
    // A descriptor that polls readable once the process has ended (glibc's wrapper lacks C
    // linkage in some versions, so the system call is made directly).
    leader_fd_ = static_cast<int>(syscall(SYS_pidfd_open, leader_, 0));
    if (leader_fd_ < 0) fail("pidfd_open");
    std::size_t got = 0;
    while (got < sizeof program_) {
        const ssize_t n =
            ::read(reports_, reinterpret_cast<char*>(&program_) + got, sizeof program_ - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            throw std::runtime_error("the pty's session leader failed to start the program");
        got += static_cast<std::size_t>(n);
    }
    fcntl(reports_, F_SETFL, O_NONBLOCK);
    fcntl(master_, F_SETFL, O_NONBLOCK);
}

PtySession::~PtySession() {
    if (!exit_status_ || options_.shell_stays) {
        ::kill(-program_, SIGKILL);
        ::kill(leader_, SIGKILL);
        int status = 0;
        while (waitpid(leader_, &status, 0) < 0 && errno == EINTR) {
        }
    }
    for (const int fd : {master_, reports_, leader_fd_}) {
        if (fd >= 0) ::close(fd);
    }
}

void PtySession::send(std::string_view bytes) {
    to_program(bytes);
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    const auto delivered = [this] { return pending_input_.empty() && to_program_.empty(); };
    while (!delivered() && !closed_ && Clock::now() < deadline) {
        step(remaining_until(deadline));
    }
    if (!delivered() && !closed_) {
        throw std::runtime_error("the program does not read its input");
    }
}

void PtySession::send_unread(std::string_view bytes) {
    if (::write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        throw std::runtime_error("the terminal's input is full");
    }
}

void PtySession::settle(milliseconds quiet) {
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (!link_idle() && Clock::now() < deadline)
        step(remaining_until(deadline));
    wait_quiet(quiet, std::chrono::seconds(5));
}

void PtySession::to_program(std::string_view bytes) {
    if (options_.latency.count() == 0) {
        pending_input_ += bytes;
    } else {
        to_program_.push_back({Clock::now() + options_.latency, std::string(bytes)});
    }
}

void PtySession::to_terminal(std::string_view bytes) {
    output_ += bytes;
    std::string rest(bytes);
    answer_own_queries(rest);
    screen_.feed(rest);
}

// Acts on the queries and requests the emulator leaves alone but the options give the terminal,
// in order with the rest: what comes before one is shown first, so that replies keep their order.
void PtySession::answer_own_queries(std::string& bytes) {
    struct Found {
        std::size_t at = std::string::npos;
        std::size_t length = 0;
        std::function<void()> act;
    };
    for (;;) {
        Found first;
        const auto consider = [&](std::size_t at, std::size_t length, std::function<void()> act) {
            if (at < first.at) first = {at, length, std::move(act)};
        };
        const auto consider_cursor_styles = [&](const auto& consider) {
            constexpr std::string_view kStyleQuery = "\x1bP$q q\x1b\\";
            constexpr std::string_view kEnterAlternate = "\x1b[?1049h";
            constexpr std::string_view kLeaveAlternate = "\x1b[?1049l";
            using Styles = PtyOptions::CursorStyles;
            if (options_.cursor_styles == Styles::unanswered) {
                consider(bytes.find(kStyleQuery), kStyleQuery.size(), [] {});
            }
            if (options_.cursor_styles != Styles::per_screen) return;
            consider(bytes.find(kEnterAlternate), kEnterAlternate.size(), [this, kEnterAlternate] {
                const bool entering = !screen_.modes().alt_screen;
                if (entering) main_screen_cursor_ = cursor_style_code(screen_.modes());
                screen_.feed(kEnterAlternate);
                if (entering) screen_.feed("\x1b[0 q");
            });
            consider(bytes.find(kLeaveAlternate), kLeaveAlternate.size(), [this, kLeaveAlternate] {
                const bool leaving = screen_.modes().alt_screen;
                screen_.feed(kLeaveAlternate);
                if (leaving) screen_.feed(main_screen_cursor_);
            });
        };
        if (options_.kitty_keyboard) {
            consider(bytes.find("\x1b[?u"), 4, [this] { to_program("\x1b[?0u"); });
        }
        for (const auto& [mode, state] : options_.reported_modes) {
            const std::string query = "\x1b[?" + std::to_string(mode) + "$p";
            consider(bytes.find(query), query.size(), [this, mode = mode, state = state] {
                const std::optional<bool> set = screen_.private_mode(mode);
                const int now = set ? (*set ? 1 : 2) : state;
                to_program("\x1b[?" + std::to_string(mode) + ";" + std::to_string(now) + "$y");
            });
        }
        if (options_.honour_size_requests) {
            const std::size_t at = bytes.find("\x1b[8;");
            const std::size_t end = at == std::string::npos ? at : bytes.find('t', at);
            if (end != std::string::npos) {
                int rows = 0;
                int cols = 0;
                if (std::sscanf(bytes.c_str() + at, "\x1b[8;%d;%dt", &rows, &cols) == 2) {
                    consider(at, end + 1 - at, [this, rows, cols] { resize(cols, rows); });
                }
            }
        }
        consider_cursor_styles(consider);
        if (first.at == std::string::npos) return;
        screen_.feed(std::string_view(bytes).substr(0, first.at));
        first.act();
        bytes.erase(0, first.at + first.length);
    }
}

std::size_t PtySession::link_allowance() {
    if (options_.bytes_per_second == 0) return std::numeric_limits<std::size_t>::max();
    // A burst of a small packet's worth at most: the link does not save up while idle.
    constexpr double kBurst = 512;
    const auto now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - credited_at_).count();
    link_credit_ =
        std::min(kBurst, link_credit_ + seconds * static_cast<double>(options_.bytes_per_second));
    credited_at_ = now;
    return static_cast<std::size_t>(link_credit_);
}

milliseconds PtySession::until_link_allows() const {
    if (options_.bytes_per_second == 0 || link_credit_ >= 1) return milliseconds(0);
    const double seconds = (1 - link_credit_) / static_cast<double>(options_.bytes_per_second);
    return milliseconds(1 + static_cast<long>(seconds * 1000));
}

void PtySession::deliver_due() {
    const auto now = Clock::now();
    while (!to_screen_.empty() && to_screen_.front().due <= now) {
        const std::string bytes = std::move(to_screen_.front().bytes);
        to_screen_.pop_front();
        to_terminal(bytes);
    }
    while (!to_program_.empty() && to_program_.front().due <= now) {
        pending_input_ += to_program_.front().bytes;
        to_program_.pop_front();
    }
}

void PtySession::resize(int cols, int rows) {
    set_window_size(master_, cols, rows);
    screen_.resize(cols, rows);
}

std::size_t PtySession::step(milliseconds timeout) {
    const std::size_t before = output_.size();
    for (const auto* queue : {&to_screen_, &to_program_}) {
        if (!queue->empty()) timeout = std::min(timeout, remaining_until(queue->front().due));
    }
    pollfd fds[3];
    nfds_t count = 0;
    const bool output_open = !closed_ && master_ >= 0;
    const bool link_open = link_allowance() > 0;
    if (!link_open) timeout = std::min(timeout, until_link_allows());
    if (output_open) {
        const short read = link_open ? POLLIN : 0;
        fds[count++] = {master_, static_cast<short>(read | (pending_input_.empty() ? 0 : POLLOUT)),
                        0};
    }
    if (reports_ >= 0) fds[count++] = {reports_, POLLIN, 0};
    if (!exit_status_) fds[count++] = {leader_fd_, POLLIN, 0};
    if (poll(fds, count, static_cast<int>(timeout.count())) <= 0) {
        deliver_due();
        return output_.size() - before;
    }
    if (output_open) {
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) read_output();
        if (fds[0].revents & POLLOUT) write_pending();
    }
    read_reports();
    if (!exit_status_ && !options_.shell_stays) reap();
    deliver_due();
    return output_.size() - before;
}

void PtySession::read_output() {
    char buffer[65536];
    while (true) {
        const std::size_t allowed = std::min(link_allowance(), sizeof buffer);
        if (allowed == 0) return;
        const ssize_t n = ::read(master_, buffer, allowed);
        if (n > 0) {
            if (options_.bytes_per_second != 0) link_credit_ -= static_cast<double>(n);
            const std::string_view bytes(buffer, static_cast<std::size_t>(n));
            if (options_.latency.count() == 0) {
                to_terminal(bytes);
            } else {
                to_screen_.push_back({Clock::now() + options_.latency, std::string(bytes)});
            }
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // EIO once every descriptor of the program's side is closed.
        if (n == 0 || errno != EAGAIN) closed_ = true;
        return;
    }
}

void PtySession::write_pending() {
    const ssize_t n = ::write(master_, pending_input_.data(), pending_input_.size());
    if (n > 0) pending_input_.erase(0, static_cast<std::size_t>(n));
}

void PtySession::read_reports() {
    char event;
    while (reports_ >= 0) {
        const ssize_t n = ::read(reports_, &event, 1);
        if (n == 1 && event == 'E') {
            // Written whole with the status, by a shell that stays on the terminal.
            int status = 0;
            if (::read(reports_, &status, sizeof status) == sizeof status) exit_status_ = status;
            stopped_ = false;
        } else if (n == 1) {
            stopped_ = event == 'S';
            // Take in what the program wrote before it stopped.
            if (stopped_ && !closed_ && master_ >= 0) read_output();
        } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
            ::close(reports_);
            reports_ = -1;
        } else if (errno == EAGAIN) {
            return;
        }
    }
}

void PtySession::reap() {
    int status = 0;
    if (waitpid(leader_, &status, WNOHANG) != leader_) return;
    exit_status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    stopped_ = false;
    // What the program wrote last may still be on its way through the pty; the master reads
    // it all before it reports the closed side with EIO. A slow link takes it in later steps.
    const auto deadline = Clock::now() + std::chrono::seconds(1);
    while (!closed_ && master_ >= 0 && Clock::now() < deadline && options_.bytes_per_second == 0) {
        pollfd fd{master_, POLLIN, 0};
        if (poll(&fd, 1, static_cast<int>(remaining_until(deadline).count())) > 0) read_output();
    }
}

bool PtySession::wait_until(const std::function<bool(const VtScreen&)>& done,
                            milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (!done(screen_)) {
        if (Clock::now() >= deadline || (closed_ && exit_status_ && link_idle())) return false;
        step(remaining_until(deadline));
    }
    return true;
}

bool PtySession::wait_for_text(std::string_view utf8, milliseconds timeout) {
    return wait_until([utf8](const VtScreen& screen) { return screen.contains(utf8); }, timeout);
}

bool PtySession::wait_quiet(milliseconds quiet, milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    auto silent_since = Clock::now();
    while (Clock::now() < deadline) {
        if (Clock::now() - silent_since >= quiet && link_idle()) return true;
        // Once quiet, the wait for what is still on its way ends when it is due (see step()).
        const auto quiet_left = remaining_until(silent_since + quiet);
        const auto wait = std::min(remaining_until(deadline),
                                   quiet_left.count() > 0 ? quiet_left : remaining_until(deadline));
        if (step(wait) > 0) silent_since = Clock::now();
        if (closed_ && exit_status_ && link_idle()) return true;
    }
    return false;
}

std::size_t PtySession::pump(milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    std::size_t total = 0;
    while (total == 0 && Clock::now() < deadline && !(closed_ && exit_status_)) {
        total += step(remaining_until(deadline));
    }
    return total;
}

std::optional<int> PtySession::wait_exit(milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (!exit_status_ && Clock::now() < deadline)
        step(remaining_until(deadline));
    return exit_status_;
}

bool PtySession::wait_stopped(milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (!stopped_ && !exit_status_ && Clock::now() < deadline) {
        step(remaining_until(deadline));
    }
    return stopped_;
}

std::size_t PtySession::unread_output() const {
    int unread = 0;
    if (master_ < 0 || ioctl(master_, FIONREAD, &unread) != 0) return 0;
    return static_cast<std::size_t>(unread);
}

void PtySession::kill(int signal) {
    if (!exit_status_) ::kill(program_, signal);
}

void PtySession::hangup() {
    if (master_ < 0) return;
    ::close(master_);
    master_ = -1;
    closed_ = true;
}

struct termios PtySession::termios() const {
    struct termios now {};
    if (master_ < 0 || tcgetattr(master_, &now) != 0) {
        throw std::logic_error("the terminal has been hung up");
    }
    return now;
}

std::string termios_difference(const struct termios& expected, const struct termios& actual) {
    std::ostringstream out;
    const auto flags = [&out](const char* name, tcflag_t want, tcflag_t got) {
        if (want != got)
            out << name << " " << std::hex << want << " became " << got << std::dec << "; ";
    };
    flags("c_iflag", expected.c_iflag, actual.c_iflag);
    flags("c_oflag", expected.c_oflag, actual.c_oflag);
    flags("c_cflag", expected.c_cflag, actual.c_cflag);
    flags("c_lflag", expected.c_lflag, actual.c_lflag);
    for (std::size_t i = 0; i < NCCS; ++i) {
        if (expected.c_cc[i] != actual.c_cc[i]) {
            out << "c_cc[" << i << "] " << int{expected.c_cc[i]} << " became "
                << int{actual.c_cc[i]} << "; ";
        }
    }
    if (cfgetispeed(&expected) != cfgetispeed(&actual) ||
        cfgetospeed(&expected) != cfgetospeed(&actual)) {
        out << "speeds differ; ";
    }
    return out.str();
}

}  // namespace testing_support
