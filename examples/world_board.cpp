// A screen as large as the terminal (docs/tutorial.md): a menu bar across the top row, a frame
// around the whole screen, greetings in several scripts in the middle and a centred pop-up,
// all laid out again whenever the terminal changes its size.
#include <algorithm>
#include <string>
#include <vector>

#include <pickwell/pickwell.h>

namespace {

using pickwell::Color;

// "Xin chào" with its accent as a combining mark (U+0300), as decomposed text has it.
const std::vector<std::string> greetings{"Hello",      "Grüß Gott",      "Привет",
                                         "你好，世界", "こんにちは",     "안녕하세요",
                                         "Γειά σου",   "Xin cha\u0300o", "👋 🌍"};

// The screen of any size: blue, a line of dots under the bar, the greetings centred.
void draw(int columns, int rows) {
    pickwell::fill_screen(Color::blue);
    pickwell::draw_text({1, rows}, std::string(static_cast<std::size_t>(columns), '.'),
                        Color::light_gray, Color::blue);
    const int top = (rows - static_cast<int>(greetings.size())) / 2;
    for (std::size_t k = 0; k < greetings.size(); ++k) {
        const int width = static_cast<int>(pickwell::screen_width(greetings[k]));
        pickwell::draw_text({std::max(1, (columns - width) / 2 + 1), top + static_cast<int>(k)},
                            greetings[k], Color::yellow, Color::blue);
    }
    const std::string size = std::to_string(columns) + "x" + std::to_string(rows);
    pickwell::draw_text({2, rows - 1}, "Screen " + size, Color::white, Color::blue);
}

}  // namespace

int main() {
    pickwell::EventLoop loop;
    pickwell::PopupMenu about(
        {{"你好 — a screen as large as the terminal", 0, {}}, {"Close", 0, {}}});
    pickwell::MenuBar bar(
        {{"File", 0, {{"About", 0, [&] { about.choose(); }}, {"Quit", 0, [&] { loop.quit(); }}}}});
    loop.add(bar);
    const pickwell::Cell corner = pickwell::last_cell();  // the terminal's size
    pickwell::show_cursor(false);
    draw(corner.column, corner.row);
    loop.on_event([](const pickwell::Event& event) {
        if (const auto* resize = std::get_if<pickwell::Resize>(&event))
            draw(resize->columns, resize->rows);  // the bar draws itself across the new width
    });
    loop.run();
    pickwell::show_cursor(true);
    pickwell::fill_screen(Color::black);
}
