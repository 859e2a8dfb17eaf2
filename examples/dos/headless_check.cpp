// Runs each DOS example on the headless host, every one in a child process of its own, with a
// script of keys, and checks what it shows (REPORT: what it prints). The examples are compiled
// with their main renamed NAME_main. Exits with 0 when every example passes; `headless_check
// NAME...` runs only those.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pickwell/headless_host.h>
#include <pickwell/install_host.h>
#include <pickwell/scan_codes.h>
#include <pickwell/video_memory.h>

extern "C" {
int typist_main(void);
int bounce_main(void);
int report_main(void);
int biosdemo_main(void);
int primes_main(void);
int goodbye_main(void);
int quiz_main(void);
int notes_main(void);
int ticker_main(void);
int tune_main(void);
int ledger_main(void);
int vidlit_main(void);
int regs_main(void);
int extras_main(void);
}
int oldcpp_main();

namespace {

using pickwell::console::HeadlessHost;
using pickwell::console::KeyEvent;
namespace keys = pickwell::console::keys;

// A headless host that also runs a check just before it hands out a given event (counted from
// 0), for programs that never wait and so never reach a checkpoint.
class WatchingHost : public HeadlessHost {
  public:
    void before_event(int index, std::function<void()> check) { checks_[index] = std::move(check); }
    // Hands out `events` at the first query once `wait` has passed, whether the program waits
    // or polls.
    void after(std::chrono::milliseconds wait, std::vector<pickwell::console::InputEvent> events) {
        timed_ = std::move(events);
        due_ = std::chrono::steady_clock::now() + wait;
    }
    std::optional<pickwell::console::InputEvent> next_event(
        pickwell::console::Deadline deadline) override {
        if (const auto check = checks_.find(handed_); check != checks_.end()) {
            const auto run = std::move(check->second);
            checks_.erase(check);
            run();
        }
        if (!timed_.empty() && std::chrono::steady_clock::now() >= due_)
            push(std::exchange(timed_, {}));
        if (!timed_.empty() && deadline.waits())  // no later than the events are due
            deadline = pickwell::console::Deadline::at(std::min(deadline.when(), due_));
        auto event = HeadlessHost::next_event(deadline);
        if (event) ++handed_;
        return event;
    }

  private:
    std::map<int, std::function<void()>> checks_;
    std::vector<pickwell::console::InputEvent> timed_;
    std::chrono::steady_clock::time_point due_;
    int handed_ = 0;
};

const pickwell::console::Cell& cell(int col, int row) {
    return pickwell::console::screen().at(col - 1, row - 1);
}

std::string text_at(int col, int row, std::size_t length) {
    std::string text;
    for (std::size_t i = 0; i < length; ++i)
        text += static_cast<char>(cell(col + static_cast<int>(i), row).ch);
    return text;
}

// Ends the child at once: some examples end through DOS, not by returning. Straight to the
// descriptor: stderr may be the console.
void expect(bool condition, const std::string& what) {
    if (condition) return;
    dprintf(STDERR_FILENO, "headless check failed: %s\n", what.c_str());
    _exit(1);
}

void expect_text(int col, int row, std::string_view text) {
    const std::string seen = text_at(col, row, text.size());
    expect(seen == text, "row " + std::to_string(row) + " shows \"" + seen + "\", not \"" +
                             std::string(text) + "\"");
}

// Key events that put nothing into the keyboard buffer: each answers one input query.
std::vector<pickwell::console::InputEvent> quiet_queries(int n) {
    return std::vector<pickwell::console::InputEvent>(static_cast<std::size_t>(n),
                                                      KeyEvent{0, true, false, 0});
}

const char kLesson[] = "The quick brown fox jumps over the lazy dog.";

void check_typist(WatchingHost& host) {
    std::string typed = kLesson;
    typed[4] = 'x';  // one wrong key
    const auto strokes = keys::text(typed);
    host.push(strokes).push(keys::text("k"));
    host.before_event(static_cast<int>(strokes.size()), [] {
        expect_text(5, 10, kLesson);
        expect_text(5, 12, kLesson);  // each position shows what should have been typed
        expect(cell(9, 12).attr == 0x1C, "the wrong key's cell is light red on blue");
        expect(cell(10, 12).attr == 0x1A, "a right key's cell is light green on blue");
        expect_text(5, 15, "44 of 44 characters typed, 1 wrong.");
        expect(text_at(71, 1, 8)[2] == ':' && text_at(71, 1, 8)[5] == ':', "the clock is drawn");
    });
    typist_main();
    expect_text(1, 1, std::string(80, ' '));
}

void check_bounce(WatchingHost& host) {
    // Each delay waits for input: the tenth finds a frame drawn at each and gets the key.
    host.on_idle([delays = 0](HeadlessHost& waiting) mutable {
        if (++delays != 10) return;
        expect(cell(11, 4).ch == 0xCD && cell(70, 22).ch == 0xCD, "the box is in video memory");
        int balls = 0;
        for (int row = 5; row < 22; ++row)
            for (int col = 12; col < 70; ++col)
                balls += cell(col, row).ch == 'O' ? 1 : 0;
        expect(balls == 1, "one ball in the box");
        expect(waiting.frames() >= 10, "every delay showed the frame written to video memory");
        waiting.push(keys::text("x"));
    });
    bounce_main();
    expect_text(1, 1, "10 frames.");
}

// What an example's main writes to standard output (this child's, from now on a file).
std::string standard_output_of(int (*example_main)()) {
    std::FILE* output = std::tmpfile();
    expect(output != nullptr, "a temporary file for standard output");
    std::fflush(stdout);
    dup2(fileno(output), STDOUT_FILENO);
    example_main();
    std::fflush(stdout);
    std::rewind(output);
    std::string text(4096, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), output));
    return text;
}

void check_report(WatchingHost& host) {
    const std::string report = standard_output_of(report_main);
    expect(report.rfind("SAVINGS PLAN", 0) == 0, "the report's title");
    expect(report.find("  10      13271.97      14343.25      15528.23      17793.03\n") !=
               std::string::npos,
           "the tenth year's balances");
    expect(host.frames() == 0, "the console was left alone");
}

void check_biosdemo(WatchingHost& host) {
    host.checkpoint([] {
        expect_text(11, 2, "Keys are read through INT 16h; Esc ends.");
        expect_text(11, 22, "Video mode 03, columns 50");
        expect(cell(11, 4).ch == '=' && cell(11, 4).attr == 0x1E, "the window's top edge");
        expect(cell(40, 10).attr == 0x1F, "the window is white on blue");
    });
    host.push(keys::text("a"));
    host.checkpoint([] {
        expect_text(13, 6, "scan 1E char 61 shift 20 ticks ");  // Num Lock is on at start
        expect(pickwell::console::screen().cursor_row() == 6, "the cursor on the next row");
    });
    host.push(keys::esc());
    biosdemo_main();
    expect(false, "BIOSDEMO ends through DOS, not by returning");
}

void check_primes(WatchingHost& host) {
    host.push(quiet_queries(5)).push(keys::text("x"));
    host.checkpoint([] { expect_text(1, 3, "Stopped: 5133 primes below 50000."); });
    host.push(keys::text("y"));
    primes_main();
}

void check_goodbye(WatchingHost& host) {
    host.checkpoint([] {
        expect_text(31, 11, "GOODBYE - the demo");
        expect(cell(31, 11).attr == 0x1F, "white on blue in the window");
        expect(cell(5, 5).attr == 0x30, "black on cyan around it");
    });
    host.push(keys::text("q"));
    goodbye_main();
    expect_text(1, 1, "Thank you for trying GOODBYE.");
    expect_text(1, 2, "Have a nice day!");
    expect_text(1, 3, std::string(80, ' '));
    expect(cell(1, 1).attr == 0x07, "in the normal attribute");
}

void check_quiz(WatchingHost& host) {
    host.checkpoint([] {
        expect(cell(10, 3).ch == 0xC9 && cell(70, 11).ch == 0xBC, "putchar drew the box");
        expect_text(30, 3, " QUIZ: five sums ");
        expect_text(14, 5, "1.  7 +  8 = ");
    });
    for (const char* answer : {"15", "27", "17", "42", "13"})
        host.push(keys::text(answer)).push(keys::enter());
    host.checkpoint([] {
        expect_text(14, 5, "1.  7 +  8 = 15");
        expect_text(40, 5, "right");
        expect(cell(40, 5).attr == 0x0A, "right in light green");
        expect_text(14, 7, "3.  9 +  9 = 17");
        expect_text(40, 7, "wrong, it is 18");
        expect(cell(40, 7).attr == 0x0C, "wrong in light red");
        expect_text(14, 13, "4 of 5 right. Press a key.");
    });
    host.push(keys::text("x"));
    quiz_main();
    expect_text(1, 1, std::string(80, ' '));
}

std::vector<pickwell::console::InputEvent> ctrl_z() {
    return keys::stroke(pickwell::console::scan::kZ, false, true);
}

void check_notes(WatchingHost& host) {
    host.checkpoint([] {
        expect_text(1, 1, "NOTES - one a line, Ctrl-Z Enter ends");
        expect_text(1, 3, "Note: ");
    });
    host.push(keys::text("milk")).push(keys::enter());
    host.push(keys::text("eggz")).push(keys::stroke(pickwell::console::scan::kBackspace));
    host.push(keys::text("s")).push(keys::enter()).push(ctrl_z()).push(keys::enter());
    // The first delay of the blinking count.
    host.checkpoint([] {
        expect_text(45, 5, " 1 milk ");
        expect(cell(45, 5).attr == 0x17, "the list in its blue window");
        expect_text(45, 6, " 2 eggs ");
        expect_text(1, 3, "Note: ^Z");
        expect_text(1, 17, "2 notes taken.");
    });
    host.push(keys::text("x"));
    notes_main();
    expect_text(1, 17, "2 notes taken. Press a key.");
}

void check_ticker(WatchingHost& host) {
    host.after(std::chrono::seconds(1), keys::text("x"));
    ticker_main();
    unsigned long hook = 0, bios = 0;
    const std::string line = text_at(1, 1, 60);
    expect(
        std::sscanf(line.c_str(), "The hook counted %lu ticks, the BIOS %lu.", &hook, &bios) == 2,
        "the counts are printed: " + line);
    expect(hook >= 17 && hook <= 21, "about 18 ticks a second: " + line);
    expect(hook + 1 >= bios && hook <= bios + 1, "the hook's count is the BIOS's: " + line);
}

void check_tune(WatchingHost& host) {
    (void)host;
    std::vector<unsigned> tones;
    pickwell::console::set_speaker(std::make_unique<pickwell::console::RecordingSpeaker>(tones));
    tune_main();
    expect(tones == std::vector<unsigned>{262, 0, 330, 0, 392, 0, 523, 0, 0, 392, 0, 523, 0},
           "the notes, each ended by nosound, the rest silent");
    expect_text(1, 1, "6 notes played.");
}

void check_ledger(WatchingHost& host) {
    host.checkpoint([] {
        expect(pickwell::console::screen().size() == pickwell::console::ScreenSize{80, 50},
               "the screen is 80x50");
        expect_text(1, 1, " LEDGER on a screen of 80 columns and 50 rows");
        expect_text(1, 49, "  48  entry 48");
        expect(cell(1, 50).attr == 0x30, "the key line is black on cyan");
        expect(pickwell::console::screen().cursor_row() == 1, "the cursor on the first line");
    });
    for (int i = 0; i < 47; ++i)
        host.push(keys::down());
    host.push(keys::text("x"));
    host.checkpoint([] {
        expect(cell(40, 49).ch == 'x', "the last line marked");
        expect(pickwell::console::screen().cursor_row() == 48, "the cursor stays on it");
    });
    host.push(keys::up()).push(keys::esc());
    ledger_main();
    expect(pickwell::console::screen().size() == pickwell::console::kDefaultScreenSize,
           "back to 80x25");
}

void check_vidlit(WatchingHost& host) {
    host.checkpoint([] {
        expect_text(31, 9, "VIDLIT - B800:0000");
        expect(cell(31, 9).attr == 0x1F, "the title is white on blue");
        expect(cell(11, 6).ch == 0xC9 && cell(70, 16).ch == 0xBC, "the frame's corners");
        for (int colour = 0; colour < 16; ++colour)
            expect(cell(33 + colour, 12).attr == colour, "the colour bar");
    });
    host.push(keys::text(" "));
    vidlit_main();
    expect_text(1, 9, std::string(80, ' '));
}

void check_regs(WatchingHost& host) {
    host.checkpoint([] {
        expect_text(3, 2, "REGS - pseudo-registers at work.");
        expect_text(3, 4, "DOS 6.22 on drive C:");
        expect_text(3, 5, "INT 21h 4Ah fails with carry set.");
        expect_text(3, 7, "Press a key: ");
    });
    host.push(keys::text("a"));
    host.checkpoint([] { expect_text(3, 7, "Press a key: scan 1E char 61"); });
    host.push(keys::text("x"));
    regs_main();
}

void check_extras(WatchingHost& host) {
    host.checkpoint([] {
        expect_text(1, 3, "1994 is 11111001010 in binary, 7ca in hex");
        expect_text(1, 4, "TURBO PROG, mixed; stricmp says equal");
        expect_text(1, 5, "max(3, 8) = 8, min(3, 8) = 3");
        expect_text(1, 6, "600 dice: 1 2 3 4 5 6 all seen");
        expect_text(1, 7, "farmalloc(100000): ok, memory left: plenty");
        expect(text_at(1, 8, 20).find(" files here") != std::string::npos, "files are counted");
    });
    host.push(keys::text("x"));
    extras_main();
}

void check_oldcpp(WatchingHost& host) {
    const std::string table = standard_output_of(oldcpp_main);
    expect(table ==
               "OLDCPP - squares and cubes\n"
               "   1     1       1\n   2     4       8\n   3     9      27\n"
               "   4    16      64\n   5    25     125\n"
               "hex of 255 is ff\nread back 42\n",
           "the table: " + table);
    expect(host.frames() == 0, "the console was left alone");
}

struct Example {
    const char* name;
    void (*check)(WatchingHost&);
    // Whether its standard streams are the console, as on the terminal it is meant for.
    bool streams_on_screen = false;
    bool literal_far_pointers = false;
};

constexpr Example kExamples[] = {
    {"typist", check_typist},
    {"bounce", check_bounce},
    {"report", check_report},
    {"biosdemo", check_biosdemo},
    {"primes", check_primes},
    {"goodbye", check_goodbye},
    {"quiz", check_quiz, true},
    {"notes", check_notes, true},
    {"ticker", check_ticker},
    {"tune", check_tune},
    {"ledger", check_ledger},
    {"vidlit", check_vidlit, false, true},
    {"regs", check_regs},
    {"extras", check_extras},
    {"oldcpp", check_oldcpp},
};

// The sanitizers' shadow memory holds the range that literal far pointers name.
#ifdef PICKWELL_NO_VIDEO_WINDOWS
constexpr bool kLiteralFarPointers = false;
#else
constexpr bool kLiteralFarPointers = true;
#endif

bool passes(const Example& example) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        alarm(60);
        auto host = std::make_unique<WatchingHost>();
        WatchingHost& script = *host;
        host->share_terminal(example.streams_on_screen);
        pickwell::install_host(std::move(host));
        example.check(script);
        expect(script.script_finished(), "the example took every key of its script");
        std::fflush(nullptr);
        _exit(0);
    }
    int status = 0;
    const bool ok = child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
                    WEXITSTATUS(status) == 0;
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", example.name);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    bool all = true;
    for (const Example& example : kExamples) {
        bool chosen = argc == 1;
        for (int i = 1; i < argc; ++i)
            chosen = chosen || std::strcmp(argv[i], example.name) == 0;
        if (chosen && example.literal_far_pointers && !kLiteralFarPointers)
            std::printf("skip %s: no literal far pointers in this build\n", example.name);
        else if (chosen)
            all = passes(example) && all;
    }
    return all ? 0 : 1;
}
