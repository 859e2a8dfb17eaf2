/*
 * Keeps a text and a hint and draws the line on the bottom row, which is looked up at each drawing
 * so that it follows a change of screen size.
 */
#include <pickwell/status_line.h>

#include <utility>

#include <pickwell/conio.h>
#include <pickwell/menu_error.h>
#include <pickwell/screen.h>

namespace pickwell {

StatusLine::StatusLine(std::string text, const ColorScheme& colors)
    : text_(std::move(text)), colors_(colors) {
    if (!is_background_color(colors.background))
        throw MenuError(MenuProblem::light_background,
                        "the background of the status line must be among the first eight "
                        "colours (black to light_gray)");
}

void StatusLine::show() const {
    text_info screen{};
    gettextinfo(&screen);
    const Cell start{1, screen.screenheight};
    const int drawn = draw_text(start, " " + shown(), colors_.text, colors_.background);
    // Blanks the rest of the row, wiping a longer line shown before. draw_text() cuts the spaces
    // at the edge, and draws none if the row is already full.
    draw_text(Cell{1 + drawn, start.row}, std::string(screen.screenwidth, ' '), colors_.text,
              colors_.background);
}

void StatusLine::set_text(std::string text) {
    text_ = std::move(text);
    // While a hint is set, a new text is stored without being drawn.
    if (hint_.empty()) show();
}

void StatusLine::show_hint(const std::string& hint) {
    if (hint == hint_) return;
    hint_ = hint;
    show();
}

}  // namespace pickwell
