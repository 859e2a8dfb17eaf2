// The program of docs/side-by-side.md with FTXUI (written from its documentation; not built
// here). FTXUI has no menu bar with pull-downs: the bar is a row of buttons.
#include <string>
#include <vector>

#include <ftxui/component/component.hpp>
#include <ftxui/component/screen_interactive.hpp>

int main() {
    using namespace ftxui;
    auto screen = ScreenInteractive::Fullscreen();
    std::string note;
    std::vector<std::string> notes;
    int selected = 0;
    bool asking = false;

    const auto add = [&] {
        if (note.empty()) return;
        notes.push_back(note);
        note.clear();
    };
    auto bar = Container::Horizontal({Button("Add", add, ButtonOption::Ascii()),
                                      Button(
                                          "Quit", [&] { asking = true; }, ButtonOption::Ascii())});
    InputOption on_enter;
    on_enter.on_enter = add;
    auto input = Input(&note, "a new note", on_enter);
    auto list = Menu(&notes, &selected);
    auto page = Renderer(Container::Vertical({bar, input, list}), [&] {
        return vbox({bar->Render(), separator(), hbox({text("Note: "), input->Render()}),
                     separator(), list->Render() | vscroll_indicator | frame | flex}) |
               border;
    });
    auto answers = Container::Horizontal(
        {Button("Yes", screen.ExitLoopClosure()), Button("No", [&] { asking = false; })});
    auto question = Renderer(answers, [&] {
        return vbox({text("Quit?"), separator(), answers->Render()}) | border;
    });
    // Esc asks too.
    auto app = page | Modal(question, &asking) | CatchEvent([&](Event event) {
                   if (event != Event::Escape || asking) return false;
                   asking = true;
                   return true;
               });
    screen.Loop(app);
}
