/*
 * Runs dialogs: a box that owns its controls, keeps the screen under it while open, and shares out
 * keys and mouse events among them. adopt() turns a control's place inside the dialog into a
 * screen cell, open() saves the area and draws, and close() restores it, stores the result and
 * calls the handler. run() wraps these in an event loop until the dialog is closed. Button actions
 * and close handlers may destroy the dialog, so the code that calls them copies the function first
 * and touches no member afterwards.
 */
#include <pickwell/dialog.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <pickwell/event_loop.h>
#include <pickwell/menu_error.h>
#include <pickwell/scan_codes.h>
#include <pickwell/text.h>

#include "library/modern/cells.h"
#include "library/modern/modal_dialogs.h"
#include "library/modern/text_cells.h"

namespace pickwell {

namespace modern {

namespace {
// A count rather than a flag, because a dialog's action can run another dialog inside it.
int running = 0;
}  // namespace

int modal_dialogs() {
    return running;
}

// Tied to the object's lifetime, so the count also falls when a run ends in an exception.
ModalDialog::ModalDialog() {
    ++running;
}

ModalDialog::~ModalDialog() {
    --running;
}

}  // namespace modern

namespace {

constexpr std::uint8_t kTab = 9;
constexpr std::uint8_t kEnter = 13;
constexpr std::uint8_t kEsc = 27;
constexpr int kShadowColumns = 2;

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string span(int from, int to) {
    return std::to_string(from) + "-" + std::to_string(to);
}

// The rows the frame takes at the top, and again at the bottom; even a margin of 2 columns takes
// one row.
int frame_rows(const DialogStyle& style) {
    return style.frame.margin > 0 ? 1 : 0;
}

// The shadow counts as part of the size: 40x10 cells with a shadow on an 80x25 screen start at
// column 20, row 8. A dialog larger than the screen is placed at 1, and check_dialog() then
// refuses it.
Cell centred(int width, int height, const DialogStyle& style) {
    const int shadow_w = style.frame.shadow ? kShadowColumns : 0;
    const int shadow_h = style.frame.shadow ? 1 : 0;
    return Cell{std::max(1, (modern::screen_columns() - width - shadow_w) / 2 + 1),
                std::max(1, (modern::screen_rows() - height - shadow_h) / 2 + 1)};
}

void check_dialog(const std::string& name, int width, int height, Cell corner,
                  const DialogStyle& style) {
    const int margin = style.frame.margin;
    if (margin < 0 || margin > 2)
        throw MenuError(MenuProblem::bad_margin, "the margin of " + name + " is " +
                                                     std::to_string(margin) +
                                                     "; it must be 0, 1 or 2 columns");
    const ColorScheme& c = style.frame.colors;
    if (!is_background_color(c.background) || !is_background_color(c.bar) ||
        !is_background_color(style.field_background))
        throw MenuError(MenuProblem::light_background,
                        "the background, bar and field colours of " + name +
                            " must be among the first eight colours (black to light_gray)");
    if (width - 2 * margin < 1 || height - 2 * frame_rows(style) < 1)
        throw MenuError(MenuProblem::bad_size, name + " of " + std::to_string(width) + "x" +
                                                   std::to_string(height) +
                                                   " cells has no room inside its frame");
    // The shadow must fit as well, since open() saves and restores it with the box. On 80 columns,
    // a dialog 40 wide with a shadow can start at column 39 at the latest.
    const int right = corner.column + width - 1 + (style.frame.shadow ? kShadowColumns : 0);
    const int bottom = corner.row + height - 1 + (style.frame.shadow ? 1 : 0);
    if (corner.column >= 1 && corner.row >= 1 && right <= modern::screen_columns() &&
        bottom <= modern::screen_rows())
        return;
    throw MenuError(MenuProblem::off_screen,
                    name + " at column " + std::to_string(corner.column) + ", row " +
                        std::to_string(corner.row) + " would leave the " +
                        std::to_string(modern::screen_columns()) + "x" +
                        std::to_string(modern::screen_rows()) + " screen: with its shadow " +
                        "it needs columns " + span(corner.column, right) + " and rows " +
                        span(corner.row, bottom));
}

// The cells of a label's text on the screen the modern layer takes.
int label_width(std::string_view text) {
    // This runs while the arguments for Control are worked out, before its constructor takes the
    // screen, and the width is measured for that screen. The minimum of 1 lets an empty label pass
    // the size check.
    modern::take_screen();
    return std::max<int>(1, static_cast<int>(screen_width(text)));
}

}  // namespace

Label::Label(Cell corner, std::string_view text)
    : Control(corner, label_width(text), 1, "label"), text_(text) {}

void Label::set_text(std::string_view text) {
    // The width stays as the first text set it; a label meant to show longer texts later has to be
    // created with a long one.
    text_ = text;
    redraw();
}

void Label::draw() const {
    const ColorScheme& c = style().frame.colors;
    modern::put_text(corner(), text_, static_cast<std::size_t>(width()),
                     modern::attribute(c.text, c.background));
}

bool Label::key(const Key&) {
    return false;
}

// The 4 extra cells are the brackets and a blank on either side: "OK" takes 6 cells as "[ OK ]".
Button::Button(Cell corner, std::string_view label, std::function<void()> action)
    : Control(corner, static_cast<int>(screen_width(label)) + 4, 1, "button"),
      label_(to_screen_text(label)),
      action_(std::move(action)) {}

void Button::press_now() {
    // The action may close the dialog and destroy the button: it runs from a copy.
    const std::function<void()> action = action_;
    if (action) action();
}

void Button::set_default(bool is_default) {
    default_ = is_default;
    redraw();
}

void Button::draw() const {
    const ColorScheme& c = style().frame.colors;
    const Color back = focused() ? c.bar : c.background;
    const std::uint8_t bracket = modern::attribute(default_ ? c.hotkey : c.text, back);
    modern::put_cells(corner(), "[", bracket);
    modern::put_cells(Cell{corner().column + 1, corner().row}, " " + label_ + " ",
                      modern::attribute(c.text, back));
    modern::put_cells(Cell{corner().column + width() - 1, corner().row}, "]", bracket);
}

// Both "c" and "C" match "Cancel". Folding is limited to ASCII, and a label that begins with a
// blank or a punctuation mark has no initial, so such keys press nothing.
bool Button::initial_is(const Key& key) const {
    const auto fold = [](unsigned char c) { return c < 0x80 ? std::tolower(c) : c; };
    return key.character != 0 && !label_.empty() &&
           std::isalnum(static_cast<unsigned char>(label_[0])) &&
           fold(static_cast<unsigned char>(label_[0])) == fold(key.character);
}

bool Button::key(const Key& key) {
    if (key.character != kEnter && key.character != ' ') return false;
    press_now();
    return true;
}

bool Button::press(Cell) {
    press_now();
    return true;
}

// Made in open() and dropped in close(); dropping it is what puts the screen back.
struct Dialog::SavedScreen {
    SavedScreen(Cell corner, int width, int height) : area(corner, width, height) {}
    modern::SavedArea area;
};

Dialog::Dialog(std::string title, int width, int height, std::optional<Cell> corner,
               const DialogStyle& style)
    : title_(std::move(title)),
      width_(width),
      height_(height),
      corner_(corner.value_or(centred(width, height, style))),
      style_(style) {
    check_dialog("the dialog " + quoted(title_), width, height, corner_, style);
    // The screen cell of the dialog's inner column 1, row 1, from which adopt() places the
    // controls.
    inside_ = Cell{corner_.column + style.frame.margin, corner_.row + frame_rows(style)};
}

Dialog::~Dialog() {
    if (is_open()) {
        // Without the handler, no code of the program is called with a dialog that is half
        // destroyed.
        on_close_ = nullptr;
        close(std::nullopt);
    }
}

// The control arrives with a corner relative to the inside, counted from 1. All checks come before
// any change, so a control that does not fit leaves the dialog as it was.
void Dialog::adopt(std::unique_ptr<Control> control) {
    const Cell at = control->corner();
    const int inside_w = width_ - 2 * style_.frame.margin;
    const int inside_h = height_ - 2 * frame_rows(style_);
    const int right = at.column + control->width() - 1;
    const int bottom = at.row + control->height() - 1;
    if (at.column < 1 || at.row < 1 || right > inside_w || bottom > inside_h)
        throw MenuError(MenuProblem::off_screen,
                        std::string("the ") + control->kind() + " at column " +
                            std::to_string(at.column) + ", row " + std::to_string(at.row) +
                            " of the dialog " + quoted(title_) + " needs columns " +
                            span(at.column, right) + " and rows " + span(at.row, bottom) +
                            " inside it, which has columns " + span(1, inside_w) + " and rows " +
                            span(1, inside_h));
    // Both positions count from 1, hence the -1: with the inside at column 21, row 9, a control at
    // 3, 2 lands on column 23, row 10.
    control->move_to(Cell{inside_.column + at.column - 1, inside_.row + at.row - 1});
    control->set_style(style_);
    // The pointer is taken before the move empties `control`. The first button added becomes the
    // default until set_default() names another.
    auto* button = dynamic_cast<Button*>(control.get());
    controls_.push_back(std::move(control));
    if (button != nullptr && default_ == nullptr) set_default(*button);
    if (is_open()) controls_.back()->show();
}

Button& Dialog::add_button(Cell corner, std::string_view label, int result) {
    return add<Button>(corner, label, [this, result] { close(result); });
}

void Dialog::set_default(Button& button) {
    // The old default is cleared first, so naming the same button again leaves it set.
    if (default_ != nullptr) default_->set_default(false);
    default_ = &button;
    button.set_default(true);
}

void Dialog::open() {
    if (is_open()) return;
    const int shadow_w = style_.frame.shadow ? kShadowColumns : 0;
    const int shadow_h = style_.frame.shadow ? 1 : 0;
    // Saved before anything is drawn, or close() would put back part of the dialog itself. The
    // controls follow the box, because its fill would cover them.
    area_ = std::make_unique<SavedScreen>(corner_, width_ + shadow_w, height_ + shadow_h);
    modern::draw_box(corner_, width_, height_, style_.frame, title_);
    for (const auto& c : controls_)
        c->show();
    modern::place_cursor(std::nullopt);
    // A focus chosen earlier, by focus() or in a former opening, is kept if that control still
    // takes it. Otherwise the search starts at the first control. When none takes the focus,
    // set_focus() below refuses it and the dialog opens without one.
    if (focus_ >= controls_.size() || !controls_[focus_]->takes_focus()) {
        focus_ = 0;
        if (!controls_.empty() && !controls_[0]->takes_focus()) move_focus(true);
    }
    if (focus_ < controls_.size()) controls_[focus_]->set_focus(true);
}

void Dialog::close(std::optional<int> result) {
    if (!is_open()) return;
    for (const auto& c : controls_) {
        // Hidden before losing the focus, so that the redraw in set_focus() does nothing and the
        // control is not drawn once more.
        c->hide();
        c->set_focus(false);
    }
    // Puts back the screen and the cursor before the handler runs, so whatever the handler draws
    // is not overwritten.
    area_.reset();
    result_ = result;
    // The events after the one that closed it are for whoever is on top now.
    if (running_in_ != nullptr) running_in_->end_step();
    // The handler may destroy the dialog: it runs from a copy, as the last thing.
    const auto handler = on_close_;
    if (handler) handler(result);
}

// Blocks until the dialog is closed and gives the result passed to close(). The dialog must
// outlive the call, because its members are used after the closing step.
std::optional<int> Dialog::run(EventLoop& loop) {
    const modern::ModalDialog counted;
    open();
    loop.add(*this);
    running_in_ = &loop;
    while (is_open()) {
        if (loop.quitting()) {
            // A loop that is quitting closes the dialog with the same result as Esc, so the caller
            // sees it as cancelled.
            close(cancel_);
            break;
        }
        loop.step(std::nullopt);
    }
    running_in_ = nullptr;
    loop.remove(*this);
    return result_;
}

void Dialog::focus(Control& control) {
    for (std::size_t k = 0; k < controls_.size(); ++k) {
        if (controls_[k].get() != &control) continue;
        // The old control loses the focus first, so the new one is drawn last and decides on the
        // cursor. In a closed dialog the choice is just remembered for open().
        if (focus_ < controls_.size()) controls_[focus_]->set_focus(false);
        focus_ = k;
        if (is_open()) control.set_focus(true);
        return;
    }
    throw std::invalid_argument(std::string("the ") + control.kind() +
                                " to focus is not in the dialog " + quoted(title_));
}

Control* Dialog::focused() const {
    // focus_ can point at a control that refused the focus, so the control itself is asked too.
    if (focus_ >= controls_.size() || !controls_[focus_]->focused()) return nullptr;
    return controls_[focus_].get();
}

void Dialog::move_focus(bool forward) {
    const std::size_t n = controls_.size();
    for (std::size_t step = 1; step <= n; ++step) {
        // Adding n before subtracting keeps the unsigned index from going below zero: from control
        // 0 of 4, one step back is (0 + 4 - 1) % 4 = 3. The last step comes round to the starting
        // control, and an empty dialog does not enter the loop.
        const std::size_t k = forward ? (focus_ + step) % n : (focus_ + n - step % n) % n;
        if (!controls_[k]->takes_focus()) continue;
        focus(*controls_[k]);
        return;
    }
}

void Dialog::press_default() {
    if (default_ != nullptr) default_->press_now();
}

// Keys are offered in a fixed order: Tab, the focused control, Enter, Esc, then the buttons'
// initials. A control that takes letters therefore gets them before they can press a button. An
// open dialog reports each key as handled, even one that did nothing, so that it goes no further.
bool Dialog::handle(const Event& event) {
    if (!is_open()) return false;
    if (const auto* key = std::get_if<Key>(&event)) {
        if (key->character == kTab) {
            move_focus(true);
            return true;
        }
        if (key->character == 0 && key->scan == console::scan::kTab) {
            move_focus(false);
            return true;
        }
        if (Control* c = focused(); c != nullptr && c->handle(event)) return true;
        // Each of these may close the dialog, and its handler destroy it: nothing follows.
        if (key->character == kEnter) {
            press_default();
            return true;
        }
        if (key->character == kEsc) {
            close(cancel_);
            return true;
        }
        for (const auto& c : controls_) {
            auto* button = dynamic_cast<Button*>(c.get());
            if (button == nullptr || !button->initial_is(*key)) continue;
            // The loop has to end here, as the action may have destroyed the list it walks
            // through.
            button->press_now();
            break;
        }
        return true;
    }
    const Cell* at = nullptr;
    if (const auto* p = std::get_if<MousePress>(&event)) at = &p->cell;
    if (const auto* w = std::get_if<MouseWheel>(&event)) at = &w->cell;
    if (at != nullptr) {
        for (const auto& c : controls_) {
            if (!c->contains(*at)) continue;
            // The focus moves through the dialog before the control sees the press. If the control
            // took it by itself in Control::handle(), focus_ would still name the old one and two
            // controls would count as focused.
            if (std::holds_alternative<MousePress>(event) && c->takes_focus()) focus(*c);
            c->handle(event);
            break;
        }
        // Presses and wheel steps outside the controls, and even outside the box, are taken as
        // well and have no effect.
        return true;
    }
    return std::holds_alternative<MouseRelease>(event) || std::holds_alternative<MouseMove>(event);
}

}  // namespace pickwell
