/// @file
/// What the parts of a dialog have in common: a place on the screen, the focus, and a look.
#pragma once

#include <optional>

#include <pickwell/cell.h>
#include <pickwell/color.h>
#include <pickwell/event.h>
#include <pickwell/menu_item.h>

#pragma GCC visibility push(default)

namespace pickwell {

/// How a dialog and its controls look.
struct DialogStyle {
    /// The box's colours, frame, margin (1 or 2 columns, in which the frame is drawn) and
    /// shadow, as a menu has them. Labels, check boxes, radio groups and buttons are drawn in
    /// its text colour on its background, the one with the focus on its bar colour; a default
    /// button's brackets and a list's scroll bar in its hotkey colour.
    MenuStyle frame = {};
    /// The text of input lines and lists.
    Color field_text = Color::white;
    /// Their background; a background colour.
    Color field_background = Color::blue;
};

/// A part of a dialog that the user works with: an input line, a check box, a list, a
/// button... It takes keys while it has the focus and mouse presses and the wheel on its
/// cells. In a pickwell::Dialog the dialog moves the focus (Tab, Shift+Tab, a click) and
/// hands it the events; on its own it is a pickwell::Component of an event loop, and the
/// program gives it the focus.
///
/// A control draws itself once shown and then after every change, until hidden.
class Control : public Component {
  public:
    ~Control() override;

    /// The top left cell.
    Cell corner() const { return corner_; }
    /// The cells across.
    int width() const { return width_; }
    /// The rows.
    int height() const { return height_; }
    /// Whether `cell` is one of the control's.
    bool contains(Cell cell) const;
    /// What the control is, for messages: "input line", "list"...
    const char* kind() const { return kind_; }

    /// Whether the control can have the focus; a label cannot.
    virtual bool takes_focus() const { return true; }
    /// Whether it has the focus.
    bool focused() const { return focused_; }
    /// Gives it the focus or takes it away, drawing it again.
    void set_focus(bool focused);

    /// Draws the control and from then on after every change.
    void show();
    /// Draws it no more; its cells stay as they are.
    void hide();
    /// Whether it is shown.
    bool shown() const { return shown_; }
    /// Draws it with `style` from now on.
    void set_style(const DialogStyle& style);
    /// Moves its top left cell to `corner` (drawing it there if shown).
    void move_to(Cell corner);

    /// Where the text cursor belongs while the control has the focus; none hides it.
    virtual std::optional<Cell> cursor() const { return std::nullopt; }

    /// A key while it has the focus, a left press or the wheel on its cells; whether it took
    /// the event. A press gives it the focus.
    bool handle(const Event& event) override;

  protected:
    /// A control of `width` by `height` cells at `corner`; throws pickwell::MenuError
    /// (bad_size) when either is below 1. `kind` names it in messages.
    Control(Cell corner, int width, int height, const char* kind);
    /// The look.
    const DialogStyle& style() const { return style_; }
    /// Draws it if shown, and puts the text cursor where it belongs if it has the focus.
    void redraw() const;

  private:
    /// Draws every cell of the control.
    virtual void draw() const = 0;
    /// A key while it has the focus; whether it took it.
    virtual bool key(const Key& key) = 0;
    /// A left press on `cell`, one of its own; whether it took it.
    virtual bool press(Cell cell);
    /// The wheel turned `steps` (negative up) on its cells; whether it took it.
    virtual bool wheel(int steps);

    Cell corner_;
    int width_;
    int height_;
    const char* kind_;
    bool focused_ = false;
    bool shown_ = false;
    DialogStyle style_;
};

}  // namespace pickwell

#pragma GCC visibility pop
