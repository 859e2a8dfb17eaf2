// Runs the to-do list on the headless host: writes three notes (one in UTF-8) through the
// dialog, sorts them from the View menu, marks one done with Space, reads a hint on the status
// line, deletes a note after a confirmation, waits for the clock to tick, says No to Ctrl-C's
// question and quits with Alt+X. Exits with 0 when every step showed what it should, 1
// otherwise.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include <pickwell/headless_host.h>
#include <pickwell/install_host.h>
#include <pickwell/pickwell.h>
#include <pickwell/scan_codes.h>

#include "todo_list.h"

namespace {

namespace keys = pickwell::console::keys;
namespace scan = pickwell::console::scan;

std::string row(int r, int from, int cells) {
    return pickwell::screen_text({from, r}, cells);
}

int failures = 0;

void expect(bool condition, const std::string& what) {
    if (condition) return;
    ++failures;
    std::fprintf(stderr, "headless check failed: %s\n", what.c_str());
}

// Checks, when the program next waits, that the cells from (column, r) on show `text`.
void expect_text(pickwell::console::HeadlessHost& script, int r, int column,
                 const std::string& text, const std::string& what) {
    script.checkpoint([=] {
        const std::string shown = row(r, column, static_cast<int>(pickwell::screen_width(text)));
        expect(shown == text, what + ": row " + std::to_string(r) + " shows \"" + shown + "\"");
    });
}

// Checks, when the program next waits, that row `r` shows `text` somewhere.
void expect_on_row(pickwell::console::HeadlessHost& script, int r, const std::string& text,
                   const std::string& what) {
    script.checkpoint([=] {
        const std::string shown = row(r, 1, 80);
        expect(shown.find(text) != std::string::npos,
               what + ": row " + std::to_string(r) + " shows \"" + shown + "\"");
    });
}

void write_note(pickwell::console::HeadlessHost& script, const char* text) {
    script.push(keys::stroke(scan::kInsert));
    script.push(keys::utf8_text(text));
    script.push(keys::enter());
}

}  // namespace

int main() {
    auto host = std::make_unique<pickwell::console::HeadlessHost>();
    pickwell::console::HeadlessHost& script = *host;
    pickwell::install_host(std::move(host));

    expect_text(script, 1, 1, " File  Note  View  Help ", "the menu bar");
    expect_text(script, 25, 1, " F10 Menu  Ins New", "the status line");
    expect_text(script, 2, 2, " 0 to do, 0 done ", "the count");
    std::string first_time;
    script.checkpoint([&] { first_time = row(2, 72, 8); });

    script.push(keys::stroke(scan::kInsert));
    expect_text(script, 8, 35, " New note ", "the dialog's title");
    script.push(keys::utf8_text("Buy café beans"));
    expect_text(script, 10, 19, "Buy café beans", "the UTF-8 note in the input line");
    script.push(keys::enter());
    write_note(script, "Call Zoë");
    write_note(script, "Answer mail");
    expect_text(script, 4, 2, "   Buy café beans", "the first note");
    expect_text(script, 6, 2, "   Answer mail", "the third note");

    // View, By name: sorted, and the highlight stays on the third line.
    script.push(keys::alt_with('v')).push(keys::text("b"));
    expect_text(script, 4, 2, "   Answer mail", "the notes by name");
    // Space marks the highlighted note, Call Zoë, done.
    script.push(keys::text(" "));
    expect_text(script, 6, 2, " \u221A Call Zoë", "a note marked done");
    expect_text(script, 2, 2, " 2 to do, 1 done ", "the count after marking");

    // The status line follows the highlight in the menus.
    script.push(keys::alt_with('f')).push(keys::down());
    expect_text(script, 25, 1, " Saves the notes to the file ", "the hint of Save");
    script.push(keys::esc()).push(keys::esc());

    // Del asks first; Yes deletes.
    script.push(keys::up());
    script.push(keys::stroke(scan::kDelete));
    expect_on_row(script, 12, "Delete \"Buy café beans\"?", "the confirmation");
    script.push(keys::enter());
    expect_text(script, 5, 2, " \u221A Call Zoë ", "the list after deleting");

    // The clock is a timer's: it shows another time a second later.
    script.checkpoint([] { std::this_thread::sleep_for(std::chrono::milliseconds(1100)); });
    script.push(keys::left());  // a key the list leaves, to let the loop look at its timers
    script.checkpoint([&] {
        expect(row(2, 72, 8) != first_time, "the clock ticked (it shows " + row(2, 72, 8) + ")");
    });

    // Ctrl-C asks whether to quit; No carries on. Alt+X asks too; Yes quits.
    script.push(keys::stroke(scan::kC, false, true));
    expect_on_row(script, 12, "Quit without saving the changes?", "Ctrl-C's question");
    script.push(keys::text("\t")).push(keys::enter());
    script.push(keys::alt_with('x'));
    script.push(keys::enter());

    int status = 1;
    try {
        status = todo_list("");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "headless check failed: %s\n", e.what());
    }
    expect(status == 0, "exit status 0");
    expect(script.script_finished(), "every scripted step was taken");
    if (failures == 0)
        std::puts(
            "todo_list: notes written, sorted, marked, deleted after asking; hints, clock "
            "and quitting worked.");
    return failures == 0 ? 0 : 1;
}
