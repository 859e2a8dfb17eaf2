// The modern layer's event loop (docs/tutorial.md): a clock from a timer, a worker thread that
// posts its result, notes chosen with a click on the program's own part of the screen, a menu
// bar, and Ctrl-C answered with a question instead of the end of the program.
#include <chrono>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include <pickwell/pickwell.h>

namespace {

using pickwell::Color;

const std::vector<std::string> notes{"Buy café beans", "Call Zoë", "Read the manual"};
constexpr int kFirstNoteRow = 4;

void draw_notes(std::size_t selected) {
    for (std::size_t k = 0; k < notes.size(); ++k) {
        const bool on = k == selected;
        pickwell::draw_text({3, kFirstNoteRow + static_cast<int>(k)}, " " + notes[k] + " ",
                            on ? Color::black : Color::white, on ? Color::cyan : Color::blue);
    }
}

void draw_clock() {
    char text[9];
    const std::time_t now = std::time(nullptr);
    std::strftime(text, sizeof text, "%H:%M:%S", std::localtime(&now));
    pickwell::draw_text({72, 25}, text, Color::yellow, Color::blue);
}

}  // namespace

int main() {
    pickwell::EventLoop loop;
    std::size_t selected = 0;
    bool asking = false;  // "Save changes?" is on the screen

    pickwell::MenuBar bar({{"File", 0, {{"Quit", 0, [&] { loop.quit(); }}}}});
    loop.add(bar);  // the bar takes its keys and clicks first

    pickwell::fill_screen(Color::blue);
    pickwell::show_cursor(false);
    draw_notes(selected);

    // The clock: a timer that repeats every second on the loop's thread.
    draw_clock();
    loop.start_timer(std::chrono::seconds(1), true, draw_clock);

    // A worker thread counts the notes' letters; it may not draw, so it posts its result.
    std::thread worker([&loop] {
        std::size_t letters = 0;
        for (const std::string& note : notes)
            letters += note.size();
        loop.post([letters] {
            pickwell::draw_text({3, 20}, "Bytes in the notes: " + std::to_string(letters),
                                Color::white, Color::blue);
        });
    });

    // Ctrl-C asks before it ends anything.
    loop.take_quit_requests(true);
    loop.on_event([&](const pickwell::Event& event) {
        if (std::holds_alternative<pickwell::QuitRequest>(event)) {
            asking = true;
            pickwell::draw_text({3, 22}, "Save changes? (y/n)", Color::white, Color::red);
        } else if (const auto* key = std::get_if<pickwell::Key>(&event)) {
            if (asking && (key->text() == U'y' || key->text() == U'n')) loop.quit();
        } else if (const auto* press = std::get_if<pickwell::MousePress>(&event)) {
            // A click on a note, outside the menus, selects it.
            const int k = press->cell.row - kFirstNoteRow;
            if (k >= 0 && k < static_cast<int>(notes.size())) {
                selected = static_cast<std::size_t>(k);
                draw_notes(selected);
            }
        }
    });

    loop.run();  // until Quit or an answer to the question
    worker.join();
    pickwell::show_cursor(true);
    pickwell::fill_screen(Color::black);
}
