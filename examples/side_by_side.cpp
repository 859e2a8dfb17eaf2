// The small program of docs/side-by-side.md: a menu bar, an input line and a list of notes, and
// a question before quitting.
#include <pickwell/pickwell.h>

int main() {
    using pickwell::Cell;
    pickwell::EventLoop loop;
    pickwell::Dialog window("Notes", 60, 20, Cell{10, 3});
    auto& input = window.add<pickwell::InputLine>(Cell{2, 2}, 44);
    auto& list = window.add<pickwell::ListBox>(Cell{2, 4}, 54, 13);
    const auto add = [&] {
        if (input.text().empty()) return;
        auto notes = list.items();
        notes.push_back(input.text());
        list.set_items(notes);
        input.set_text("");
    };
    window.add<pickwell::Button>(Cell{47, 2}, "Add", add);
    const auto quit = [&] {
        if (pickwell::confirm(loop, "Quit?")) loop.quit();
    };
    // Esc closes the window: it asks too, and opens the window again on No.
    window.on_close([&](auto) {
        quit();
        if (!loop.quitting()) window.open();
    });
    pickwell::MenuBar bar({{"File", 0, {{"Add", 0, add}, {"Quit", 0, quit}}}});
    pickwell::fill_screen(pickwell::Color::blue);
    window.open();
    loop.add(window);
    loop.add(bar);  // on top: ALT, F10 and clicks on the bar reach it first
    loop.run();
}
