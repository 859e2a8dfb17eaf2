/// @file
/// Dialog boxes: a framed box of controls with Tab between them, buttons, labels, and the
/// ready-made message box, confirmation and information box.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pickwell/control.h>

#pragma GCC visibility push(default)

namespace pickwell {

class EventLoop;

/// A line of text in a dialog; it never has the focus.
class Label : public Control {
  public:
    /// UTF-8 `text` at `corner`, one row of its width (at least one cell).
    Label(Cell corner, std::string_view text);
    /// Replaces the text; the label's width stays as it was, the text cut or padded to it.
    void set_text(std::string_view text);
    bool takes_focus() const override { return false; }

  private:
    void draw() const override;
    bool key(const Key& key) override;

    std::string text_;  // UTF-8
};

/// "[ label ]": pressed by Enter or Space while it has the focus, or by a click; in a dialog
/// also by the first letter of its label (either case) when the control with the focus leaves
/// that key.
class Button : public Control {
  public:
    /// A button at `corner` that calls `action` when pressed.
    Button(Cell corner, std::string_view label, std::function<void()> action = {});
    /// Presses it, as the keys and the click do.
    void press_now();
    /// Whether it is drawn as its dialog's default, the one that Enter presses from anywhere.
    void set_default(bool is_default);
    /// Whether `key` is the first letter or digit of the label, in either case.
    bool initial_is(const Key& key) const;

  private:
    void draw() const override;
    bool key(const Key& key) override;
    bool press(Cell cell) override;

    std::string label_;  // code page 437
    std::function<void()> action_;
    bool default_ = false;
};

/// A framed box over the screen with a title and controls, which ends with a result: a
/// button's, or none (or the cancel result) after Esc. While it is open it takes every key
/// and mouse event: Tab and Shift+Tab move the focus to the next and the previous control that
/// takes it, a click gives it to the control clicked, the control with the focus gets the
/// keys, and what that control leaves is the dialog's: Enter presses the default button, Esc
/// closes the dialog, a letter presses the first button whose label begins with it. Timers, resizes
/// and other events pass on to the program.
///
/// Controls are placed inside the box: Cell{1, 1} is the first cell inside the frame.
class Dialog : public Component {
  public:
    /// A box of `width` x `height` cells (frame and margin included, the shadow not) with
    /// the UTF-8 `title` in its top line, at `corner` or in the middle of the screen. Throws
    /// pickwell::MenuError when it could not be shown: a margin that is not 1 or 2
    /// (bad_margin), too small to hold a cell inside (bad_size), off the screen with its
    /// shadow (off_screen), a light background (light_background); the message names the
    /// dialog by its title and says where it would be.
    Dialog(std::string title, int width, int height, std::optional<Cell> corner = std::nullopt,
           const DialogStyle& style = {});
    /// Closes the dialog if it is open.
    ~Dialog() override;

    /// Makes a control of type C from `args` (its corner inside the box) and puts it in the
    /// dialog, after the others in the Tab order. Throws pickwell::MenuError (off_screen)
    /// when it does not fit inside the box, naming the control and the dialog.
    template <class C, class... Args>
    C& add(Args&&... args) {
        auto control = std::make_unique<C>(std::forward<Args>(args)...);
        C& added = *control;
        adopt(std::move(control));
        return added;
    }
    /// A button at `corner` (inside the box) that closes the dialog with `result`.
    Button& add_button(Cell corner, std::string_view label, int result);
    /// Makes `button` the default, which Enter presses; the first button added is, unless told.
    void set_default(Button& button);
    /// The result that Esc closes the dialog with; none unless told.
    void set_cancel(std::optional<int> result) { cancel_ = result; }

    /// Draws the dialog over the screen, the first control that takes the focus with it.
    void open();
    /// Closes it with `result`: the screen under it comes back, and the close handler runs.
    void close(std::optional<int> result);
    /// Whether it is open.
    bool is_open() const { return area_ != nullptr; }
    /// The result it closed with last.
    std::optional<int> result() const { return result_; }
    /// Called once the dialog has closed, with its result.
    void on_close(std::function<void(std::optional<int>)> handler) {
        on_close_ = std::move(handler);
    }
    /// Opens the dialog on top of `loop`'s components and handles the loop's events until it
    /// closes, which also happens (with the cancel result) when the loop is asked to quit;
    /// returns the result.
    std::optional<int> run(EventLoop& loop);

    /// Gives the focus to `control`, which must be one of the dialog's.
    void focus(Control& control);
    /// The control with the focus; null when none takes it.
    Control* focused() const;
    /// The screen cell of Cell{1, 1} inside the box.
    Cell inside() const { return inside_; }
    /// The box's top left cell.
    Cell corner() const { return corner_; }

    /// Takes every key and mouse event while the dialog is open, as the class describes.
    bool handle(const Event& event) override;

  private:
    struct SavedScreen;
    void adopt(std::unique_ptr<Control> control);
    void move_focus(bool forward);
    void press_default();

    std::string title_;
    int width_;
    int height_;
    Cell corner_;
    Cell inside_;
    DialogStyle style_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::size_t focus_ = 0;
    Button* default_ = nullptr;
    std::optional<int> cancel_;
    std::optional<int> result_;
    std::function<void(std::optional<int>)> on_close_;
    std::unique_ptr<SavedScreen> area_;
    EventLoop* running_in_ = nullptr;  // the loop that run() steps
};

/// Shows UTF-8 `text` (broken into lines at line feeds and between words; scrolled when
/// longer than the screen holds) under `title` with a row of `buttons`, and waits in `loop`
/// until one is pressed. Enter presses `default_button`; Esc gives `cancel_button`, or none
/// when there is none. Returns the index of the button pressed. Throws pickwell::MenuError
/// (no_items) with no buttons, or when the buttons do not fit on a row of the screen, and
/// std::out_of_range for a default or cancel button past the buttons.
std::optional<std::size_t> message_box(EventLoop& loop, std::string_view title,
                                       std::string_view text,
                                       const std::vector<std::string>& buttons,
                                       std::size_t default_button = 0,
                                       std::optional<std::size_t> cancel_button = std::nullopt,
                                       const DialogStyle& style = {});
/// Asks `question` with Yes (the default) and No (which Esc gives too); whether Yes.
bool confirm(EventLoop& loop, std::string_view question, std::string_view title = "Confirm",
             const DialogStyle& style = {});
/// Shows `text` of any length with an OK button, which Enter and Esc press too.
void inform(EventLoop& loop, std::string_view title, std::string_view text,
            const DialogStyle& style = {});

}  // namespace pickwell

#pragma GCC visibility pop
