#include <pickwell/terminal_lending.h>

#include <cerrno>

namespace pickwell::console {
namespace {

TerminalLender current_lender{nullptr, nullptr};

}  // namespace

void set_terminal_lender(TerminalLender lender) {
    current_lender = lender;
}

int run_on_terminal(const std::function<int()>& command) {
    const TerminalLender lender = current_lender;
    const bool lent = lender.lend != nullptr && lender.lend();
    const int result = command();
    if (lent) {
        const int saved_errno = errno;
        lender.take_back();
        errno = saved_errno;
    }
    return result;
}

}  // namespace pickwell::console
