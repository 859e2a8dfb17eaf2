/*
 * Composes the exception's message around the reason and keeps the bare reason in `why_`.
 */
#include <pickwell/terminal_host.h>

namespace pickwell::console::terminal {

TerminalUnavailable::TerminalUnavailable(const std::string& why)
    : std::runtime_error("This program needs a terminal to run on (" + why + ")."), why_(why) {}

TerminalUnavailable::~TerminalUnavailable() = default;

}  // namespace pickwell::console::terminal
