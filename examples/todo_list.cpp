#include "todo_list.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include <pickwell/pickwell.h>
#include <pickwell/scan_codes.h>

namespace {

namespace scan = pickwell::console::scan;
using pickwell::Color;
using pickwell::MenuItem;

struct Note {
    std::string text;
    bool done = false;
};

// Lines of "[x] text" or "[ ] text".
std::vector<Note> load(const std::string& file) {
    std::vector<Note> notes;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (line.size() > 4) notes.push_back(Note{line.substr(4), line[1] == 'x'});
    return notes;
}

bool save(const std::string& file, const std::vector<Note>& notes) {
    std::ofstream out(file);
    for (const Note& n : notes)
        out << (n.done ? "[x] " : "[ ] ") << n.text << '\n';
    return static_cast<bool>(out);
}

MenuItem item(const char* text, pickwell::Action action, const char* hint,
              pickwell::Shortcut shortcut = {}) {
    MenuItem it{text, 0, std::move(action)};
    it.hint = hint;
    it.shortcut = std::move(shortcut);
    return it;
}

MenuItem setting(const char* text, pickwell::Mark mark, bool on, pickwell::Action action,
                 const char* hint) {
    MenuItem it = item(text, std::move(action), hint);
    it.mark = mark;
    it.checked = on;
    return it;
}

class TodoList {
  public:
    explicit TodoList(std::string file) : file_(std::move(file)), notes_(load(file_)) {}

    int run() {
        loop_.add(list_);  // the bar, added after it, takes its keys first
        loop_.add(bar_);
        loop_.take_quit_requests(true);
        loop_.on_event([this](const pickwell::Event& e) { unused(e); });
        list_.on_choose([this](std::size_t) { edit(); });
        bar_.show_hints_on(&status_);
        draw_all();
        loop_.start_timer(std::chrono::seconds(1), true, [] { draw_clock(); });
        loop_.run();
        pickwell::show_cursor(true);
        pickwell::fill_screen(Color::black);
        return 0;
    }

  private:
    static constexpr Color kPage = Color::blue;
    static constexpr const char* kKeys =
        "F10 Menu  Ins New  Enter Edit  Space Done  Del Delete  F2 Save  Alt+X Quit";

    void draw_all() {
        pickwell::fill_screen(kPage);
        pickwell::show_cursor(false);
        bar_.show();
        list_.show();
        list_.set_focus(true);
        status_.show();
        draw_clock();
        refresh();
    }

    static void draw_clock() {
        char text[9];
        const std::time_t now = std::time(nullptr);
        std::strftime(text, sizeof text, "%H:%M:%S", std::localtime(&now));
        pickwell::draw_text({72, 2}, text, Color::yellow, kPage);
    }

    // The notes shown, as indices into notes_: done ones only when asked for, sorted if asked.
    std::vector<std::size_t> shown() const {
        std::vector<std::size_t> order;
        for (std::size_t k = 0; k < notes_.size(); ++k)
            if (show_done_ || !notes_[k].done) order.push_back(k);
        if (by_name_)
            std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
                return notes_[a].text < notes_[b].text;
            });
        return order;
    }

    void refresh() {
        order_ = shown();
        std::vector<std::string> lines;
        for (const std::size_t k : order_)
            lines.push_back((notes_[k].done ? "\u221A " : "  ") + notes_[k].text);
        list_.set_items(lines);
        std::size_t open = 0;
        for (const Note& n : notes_)
            open += n.done ? 0 : 1;
        const std::string count = " " + std::to_string(open) + " to do, " +
                                  std::to_string(notes_.size() - open) + " done ";
        pickwell::draw_text({2, 2}, count + std::string(30, ' '), Color::white, kPage);
    }

    // The note under the highlight, as an index into notes_.
    std::optional<std::size_t> current() const {
        const auto k = list_.highlighted();
        if (!k) return std::nullopt;
        return order_[*k];
    }

    // Shows `what` on the status line for a few seconds, then the keys again.
    void tell(const std::string& what) {
        status_.set_text(what);
        loop_.stop_timer(message_timer_);
        message_timer_ = loop_.start_timer(std::chrono::seconds(4), false,
                                           [this] { status_.set_text(kKeys); });
    }

    // The dialog that writes a note; whether OK was pressed.
    bool write(const char* title, Note& note) {
        pickwell::Dialog dialog(title, 60, 9);
        dialog.add<pickwell::Label>(pickwell::Cell{2, 2}, "Note:");
        auto& text = dialog.add<pickwell::InputLine>(pickwell::Cell{8, 2}, 46, 200, note.text);
        auto& done = dialog.add<pickwell::CheckBox>(pickwell::Cell{8, 4}, "Done", note.done);
        dialog.add_button(pickwell::Cell{18, 6}, "OK", 1);
        dialog.add_button(pickwell::Cell{28, 6}, "Cancel", 0);
        dialog.set_cancel(0);
        if (dialog.run(loop_) != 1 || text.text().empty()) return false;
        note = Note{text.text(), done.checked()};
        return true;
    }

    void add_note() {
        Note note;
        if (!write("New note", note)) return;
        notes_.push_back(note);
        changed("Added \"" + note.text + "\"");
        list_.highlight(std::find(order_.begin(), order_.end(), notes_.size() - 1) -
                        order_.begin());
    }

    void edit() {
        const auto k = current();
        if (!k) return add_note();
        Note note = notes_[*k];
        if (!write("Edit note", note)) return;
        notes_[*k] = note;
        changed("Changed \"" + note.text + "\"");
    }

    void toggle_done() {
        const auto k = current();
        if (!k) return;
        notes_[*k].done = !notes_[*k].done;
        changed(notes_[*k].done ? "Done: " + notes_[*k].text : "To do: " + notes_[*k].text);
    }

    void delete_note() {
        const auto k = current();
        if (!k) return;
        if (!pickwell::confirm(loop_, "Delete \"" + notes_[*k].text + "\"?", "Delete")) return;
        notes_.erase(notes_.begin() + static_cast<long>(*k));
        changed("Deleted");
    }

    void save_notes() {
        if (file_.empty()) return tell("No file to save to: start the program with one");
        if (!save(file_, notes_)) return tell("Could not write " + file_);
        unsaved_ = false;
        tell("Saved " + std::to_string(notes_.size()) + (notes_.size() == 1 ? " note" : " notes") +
             " to " + file_);
    }

    void quit() {
        const char* question = unsaved_ ? "Quit without saving the changes?" : "Quit?";
        if (pickwell::confirm(loop_, question, "Quit")) loop_.quit();
    }

    void changed(const std::string& what) {
        unsaved_ = true;
        refresh();
        tell(what);
    }

    void set_view(bool show_done, bool by_name) {
        show_done_ = show_done;
        by_name_ = by_name;
        refresh();
    }

    // What neither the bar nor the list took.
    void unused(const pickwell::Event& e) {
        if (std::holds_alternative<pickwell::QuitRequest>(e)) return quit();
        if (std::holds_alternative<pickwell::Resize>(e)) return draw_all();
    }

    std::string file_;
    std::vector<Note> notes_;
    std::vector<std::size_t> order_;  // the notes in the list, as indices into notes_
    bool show_done_ = true;
    bool by_name_ = false;
    bool unsaved_ = false;
    pickwell::EventLoop loop_;
    pickwell::StatusLine status_{kKeys, {Color::black, Color::black, Color::cyan}};
    pickwell::EventLoop::TimerId message_timer_ = 0;
    pickwell::ListBox list_{{2, 4}, 78, 20};
    pickwell::MenuBar bar_{{
        {"File",
         0,
         {item("New note", [this] { add_note(); }, "Writes a new note", {"Ins", 0, scan::kInsert}),
          item(
              "Save", [this] { save_notes(); }, "Saves the notes to the file",
              pickwell::Shortcut::function_key(2)),
          MenuItem::divider(),
          item("Quit", [this] { quit(); }, "Leaves the program", {"Alt+X", 0, scan::kX})},
         "Notes and the file"},
        {"Note",
         0,
         {item("Edit", [this] { edit(); }, "Changes the highlighted note", {"Enter"}),
          item("Mark done", [this] { toggle_done(); }, "Marks the note done, or to do again",
               {"Space", ' ', 0}),
          item("Delete", [this] { delete_note(); }, "Deletes the note, after asking",
               {"Del", 0, scan::kDelete})},
         "The highlighted note"},
        {"View",
         0,
         {setting(
              "In order added", pickwell::Mark::radio, true,
              [this] { set_view(show_done_, false); }, "The oldest note first"),
          setting(
              "By name", pickwell::Mark::radio, false, [this] { set_view(show_done_, true); },
              "Sorted by their text"),
          MenuItem::divider(),
          setting(
              "Show done", pickwell::Mark::check, true, [this] { set_view(!show_done_, by_name_); },
              "Shows the notes that are done too")},
         "What the list shows"},
        {"Help",
         0,
         {item(
             "About",
             [this] {
                 pickwell::inform(loop_, "About",
                                  "To-do list: an example program of Pickwell's modern layer.\n"
                                  "\nWrite notes with Ins, change them with Enter, mark them "
                                  "done with Space and delete them with Del. The menus "
                                  "(F10 or ALT) show every command with its key.");
             },
             "What this program is")}},
    }};
};

}  // namespace

int todo_list(const std::string& file) {
    TodoList program(file);
    return program.run();
}
