#include "bench/session/scenario.h"

#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <sstream>

namespace bench {
namespace {

constexpr std::string_view kDown = "\x1b[B";
constexpr std::string_view kUp = "\x1b[A";
constexpr std::string_view kRight = "\x1b[C";
constexpr std::string_view kLeft = "\x1b[D";
// F10 stands in for a tap of ALT on terminals that cannot report ALT alone.
constexpr std::string_view kF10 = "\x1b[21~";
// The list's moves: runs of three Downs and three Ups, so that every key moves the highlight
// in a four-item list, also in the peers', which stop at its ends.
constexpr int kListRun = 3;
constexpr int kListRuns = 7;

Step make_step(Step::Kind kind, std::string name) {
    Step step;
    step.kind = kind;
    step.name = std::move(name);
    return step;
}

Step start(std::string ready) {
    Step step = make_step(Step::Kind::start, "first frame");
    step.expect = std::move(ready);
    return step;
}

Step key(std::string name, std::string_view bytes, std::string expect = {}) {
    Step step = make_step(Step::Kind::input, std::move(name));
    step.input = bytes;
    step.strokes = 1;
    step.expect = std::move(expect);
    return step;
}

// A left press and release at a cell, as SGR mouse reports.
Step click(std::string name, int col, int row, std::string expect) {
    const std::string at = std::to_string(col) + ";" + std::to_string(row);
    return key(std::move(name), "\x1b[<0;" + at + "M\x1b[<0;" + at + "m", std::move(expect));
}

void add_moves(std::vector<Step>& steps, const std::string& name, std::string_view bytes,
               int count) {
    for (int i = 0; i < count; ++i) {
        Step step = key(name, bytes);
        step.bar_move = true;
        steps.push_back(std::move(step));
    }
}

Step idle(milliseconds duration) {
    Step step = make_step(Step::Kind::idle, "idle");
    step.idle = duration;
    return step;
}

// Each byte of `bytes` is one key.
Step leave(std::string_view bytes) {
    Step step = make_step(Step::Kind::exit, "exit");
    step.input = bytes;
    step.strokes = static_cast<int>(bytes.size());
    return step;
}

// The shape that quicktour, the peers and the floor share: the first frame, `opening` (the
// steps that bring up the list), the list's moves, idle, and the input that ends it.
Scenario list_session(std::string name, std::vector<std::string> argv, Scenario::Role role,
                      std::string ready, std::vector<Step> opening, std::string_view exit_input,
                      milliseconds idle_time) {
    Scenario s{.name = std::move(name), .argv = std::move(argv), .role = role, .steps = {}};
    s.steps.push_back(start(std::move(ready)));
    s.steps.insert(s.steps.end(), opening.begin(), opening.end());
    for (int run = 0; run < kListRuns; ++run) {
        add_moves(s.steps, "list moves", kDown, kListRun);
        add_moves(s.steps, "list moves", kUp, kListRun);
    }
    s.steps.push_back(idle(idle_time));
    s.steps.push_back(leave(exit_input));
    return s;
}

Scenario quicktour(const std::string& bin_dir, milliseconds idle_time,
                   Scenario::Role role = Scenario::Role::ours) {
    const std::string name = "quicktour";
    return list_session(role == Scenario::Role::earlier ? earlier_name(name) : name,
                        {bin_dir + "/quicktour"}, role, "(Press any key to continue)",
                        {key("open menu", " ", "Option 1")}, "E", idle_time);
}

// quicktour after textmode(C4350), on an 80x50 terminal.
Scenario quicktour_80x50(const std::string& path, milliseconds idle_time) {
    Scenario s =
        list_session("qt-80x50", {path}, Scenario::Role::ours, "(Press any key to continue)",
                     {key("open menu", " ", "Option 1")}, "E", idle_time);
    s.rows = 50;
    return s;
}

// The tutorial's world_board on a 200x60 terminal, which its screen takes: its pull-down opened
// from the bar, the highlight moved in it.
Scenario board_200x60(const std::string& path, milliseconds idle_time) {
    Scenario s =
        list_session("board-200x60", {path}, Scenario::Role::ours, "Screen 200x60",
                     {key("activate bar", kF10), key("open File", kDown, "About")}, "q", idle_time);
    s.cols = 200;
    s.rows = 60;
    s.dos_screen = false;
    return s;
}

Scenario fulltour(const std::string& bin_dir, milliseconds idle_time,
                  Scenario::Role role = Scenario::Role::ours) {
    constexpr std::string_view kCaption = "This menu is a sample.";
    const std::string name = "fulltour";
    Scenario s{.name = role == Scenario::Role::earlier ? earlier_name(name) : name,
               .argv = {bin_dir + "/fulltour"},
               .role = role,
               .steps = {}};
    s.steps.push_back(start(" Press any key to continue "));
    s.steps.push_back(key("dismiss box", " ", std::string(kCaption)));
    s.steps.push_back(key("activate bar", kF10));
    add_moves(s.steps, "bar right", kRight, 3);
    add_moves(s.steps, "bar left", kLeft, 3);
    s.steps.push_back(key("open Options", "\r", "Outerwidth"));
    add_moves(s.steps, "pull-down down", kDown, 4);
    // Each help screen, chosen with a click from the Help pull-down and left with a key.
    const std::pair<const char*, const char*> help_screens[] = {
        {"help: About", "Pickwell is a menuing class"},
        {"help: Getting around", "Menus display a highlight bar"},
        {"help: Tech support", "For questions regarding Pickwell"},
    };
    int item_row = 3;
    for (const auto& [name, text] : help_screens) {
        s.steps.push_back(click("click Help", 17, 1, "About Pickwell"));
        Step screen = click(name, 19, item_row++, text);
        screen.help_screen = true;
        s.steps.push_back(std::move(screen));
        s.steps.push_back(key("dismiss help", "x", std::string(kCaption)));
    }
    s.steps.push_back(idle(idle_time));
    s.steps.push_back(key("open Exit", "e", "Exit to DOS"));
    s.steps.push_back(leave("e"));
    return s;
}

// A peer's menu with quicktour's four items, driven the same way; it has no introduction, and
// Exit is chosen by its tag and confirmed with Enter.
Scenario peer(const std::string& name, const std::string& path, milliseconds idle_time) {
    return list_session(name,
                        {path, "--menu", "Choose an option", "12", "40", "4", "1", "Option 1", "2",
                         "Option 2", "3", "Option 3", "E", "Exit"},
                        Scenario::Role::peer, "Option 3", {}, "E\r", idle_time);
}

// The floor: a program that only reads each key and writes a bar move's worth of bytes.
Scenario floor(const std::string& bin_dir, milliseconds idle_time) {
    return list_session("key_echo", {bin_dir + "/key_echo"}, Scenario::Role::floor, "Row two ready",
                        {}, "E", idle_time);
}

std::optional<std::string> find_in_path(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        const std::string candidate = dir + "/" + program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

}  // namespace

std::string earlier_name(const std::string& ours) {
    return ours + " earlier";
}

std::vector<Scenario> all_scenarios(const std::string& bin_dir, milliseconds idle_time,
                                    const std::string& earlier_dir) {
    std::vector<Scenario> scenarios = {quicktour(bin_dir, idle_time), fulltour(bin_dir, idle_time)};
    if (const std::string tall = bin_dir + "/quicktour_80x50"; access(tall.c_str(), X_OK) == 0)
        scenarios.push_back(quicktour_80x50(tall, idle_time));
    if (!earlier_dir.empty()) {
        scenarios.push_back(quicktour(earlier_dir, idle_time, Scenario::Role::earlier));
        scenarios.push_back(fulltour(earlier_dir, idle_time, Scenario::Role::earlier));
    }
    if (const std::string board = bin_dir + "/world_board"; access(board.c_str(), X_OK) == 0)
        scenarios.push_back(board_200x60(board, idle_time));
    for (const char* name : {"dialog", "whiptail"}) {
        const auto path = find_in_path(name);
        if (path) scenarios.push_back(peer(name, *path, idle_time));
    }
    scenarios.push_back(floor(bin_dir, idle_time));
    return scenarios;
}

}  // namespace bench
