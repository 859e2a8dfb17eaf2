// A terminal host without a terminal to run on: make_terminal_host() and the first input query
// after the terminal went away throw TerminalUnavailable, which says why in one line; the
// default host's kind ends the program with that line and status 1 instead. Each case runs in a
// child process of its own.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <pickwell/terminal_host.h>

#include "hosts/terminal/terminal_host.h"
#include "tests/terminal/own_terminal.h"

namespace pickwell::console::terminal {
namespace {

constexpr int kThrew = 3;
constexpr const char* kOneLine =
    "^This program needs a terminal to run on \\(/dev/tty: [^\n]+\\)\\.\n$";

// Runs `steps` in a child, which must throw TerminalUnavailable with the one line and its reason.
void expect_unavailable(void (*steps)()) {
    EXPECT_EXIT(
        {
            try {
                steps();
            } catch (const TerminalUnavailable& unavailable) {
                std::fprintf(stderr, "%s\n", unavailable.what());
                std::_Exit(unavailable.why().rfind("/dev/tty: ", 0) == 0 ? kThrew : 4);
            }
            std::_Exit(0);
        },
        testing::ExitedWithCode(kThrew), kOneLine);
}

TEST(TerminalUnavailable, MakeTerminalHostThrowsWithoutATerminal) {
    expect_unavailable([] {
        ::setsid();  // a session without a controlling terminal
        make_terminal_host();
    });
}

TEST(TerminalUnavailable, FirstQueryThrowsWhenTheTerminalWentAway) {
    expect_unavailable([] {
        take_a_terminal_of_its_own();
        const auto host = make_terminal_host();
        lose_the_controlling_terminal();
        host->next_event(Deadline::right_away());
    });
}

TEST(TerminalUnavailable, DefaultHostsKindEndsTheProgramWithTheLineAndStatus1) {
    EXPECT_EXIT(
        {
            ::setsid();
            TerminalHost host({}, TerminalHost::WithoutTerminal::end_program);
            host.next_event(Deadline::right_away());
            std::_Exit(0);
        },
        testing::ExitedWithCode(1), kOneLine);
}

}  // namespace
}  // namespace pickwell::console::terminal
