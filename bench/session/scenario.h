// A scripted session with a program in a pseudo-terminal: what is typed or clicked, what the
// screen shows once each step is done, and where the program is left alone.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace bench {

using std::chrono::milliseconds;

struct Step {
    enum class Kind {
        start,  // the program starts and draws its first frame
        input,  // keys or clicks
        idle,   // nothing is typed for `idle`
        exit,   // the input that ends the program
    };
    Kind kind = Kind::input;
    std::string name;
    std::string input;  // the bytes a terminal sends
    int strokes = 0;    // keys and clicks in `input`
    bool bar_move = false;
    // A help screen comes up: a big change, measured against its minimum like the first frame.
    bool help_screen = false;
    // Shown once the step is done (for start: once the first frame is); empty when the step
    // is done as soon as the program has been silent for a moment.
    std::string expect;
    milliseconds idle{0};
};

struct Scenario {
    enum class Role {
        ours,
        peer,     // a program a user would pick instead
        floor,    // reads keys and writes bytes, nothing more: what the kernel costs alone
        earlier,  // one of ours from an earlier build, to compare with in the same runs
    };
    std::string name;
    std::vector<std::string> argv;  // argv[0] is a path
    Role role = Role::ours;
    std::vector<Step> steps;
    // The terminal's size, as large as the program's screen.
    int cols = 80;
    int rows = 25;
    // A screen of a DOS mode, held to what the 80-column programs are: CPU against quicktour's,
    // the first frame against dialog's, the resident memory. A screen as large as the terminal
    // costs more with every cell it has, and its figures are reported.
    bool dos_screen = true;
};

// Ours (quicktour, fulltour from `bin_dir`, and quicktour on the 80x50 screen where `bin_dir` has
// it); for comparison dialog and whiptail with the same four-item menu as quicktour (left out
// when not installed); the floor, key_echo; and, when `earlier_dir` is not empty, quicktour and
// fulltour from there as "quicktour earlier" and "fulltour earlier".
std::vector<Scenario> all_scenarios(const std::string& bin_dir, milliseconds idle,
                                    const std::string& earlier_dir = {});

// The name of the earlier build's scenario of one of ours.
std::string earlier_name(const std::string& ours);

}  // namespace bench
