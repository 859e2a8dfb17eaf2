/// @file
/// What happens to a program of the modern layer, as pickwell::EventLoop hands it out: keys,
/// the mouse, the screen's size, timers and the user's wish to quit; and the components that
/// take an event or pass it on.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include <pickwell/cell.h>

#pragma GCC visibility push(default)

namespace pickwell {

/// A key typed.
struct Key {
    /// The character (code page 437, as the PC's keyboard gives it), or 0 for an extended key
    /// (a function key, an arrow, ALT with a key) and for a character beyond code page 437.
    std::uint8_t character = 0;
    /// The scan code of an extended key; 0 otherwise.
    std::uint8_t scan = 0;
    /// A character beyond code page 437 (CJK, an emoji, a combining mark: any Unicode scalar
    /// value), typed on a screen that is not a DOS mode; 0 otherwise. A combining mark comes as
    /// a key of its own after the character it belongs to.
    char32_t unicode = 0;
    /// The character as Unicode; 0 for an extended key and for a control character (Enter,
    /// Esc, Tab, Backspace, Ctrl with a letter).
    char32_t text() const;
    /// text() as UTF-8; empty when it is 0.
    std::string utf8() const;
};

/// A mouse button.
enum class MouseButton { left, right, middle };

/// A button went down with the pointer on `cell`.
struct MousePress {
    Cell cell;           ///< where the pointer was
    MouseButton button;  ///< which button
};

/// A button came up with the pointer on `cell`.
struct MouseRelease {
    Cell cell;           ///< where the pointer was
    MouseButton button;  ///< which button
};

/// The pointer moved to another cell.
struct MouseMove {
    Cell cell;                 ///< where it is now
    std::uint8_t buttons = 0;  ///< the buttons held: bit 0 left, bit 1 right, bit 2 middle
};

/// The wheel turned with the pointer on `cell`.
struct MouseWheel {
    Cell cell;  ///< where the pointer was
    int steps;  ///< negative: away from the user (up); positive: towards the user (down)
};

/// The screen has a new size; what was on it may have to be drawn again.
struct Resize {
    int columns;  ///< cells across
    int rows;     ///< cells down
};

/// A timer that was started without an action fired.
struct TimerFired {
    unsigned long id;  ///< what pickwell::EventLoop::start_timer() returned
};

/// The user pressed Ctrl-C, and the program asked for that as a request
/// (pickwell::EventLoop::take_quit_requests): it may ask "save changes?" before it ends.
struct QuitRequest {};

/// One event.
using Event = std::variant<Key, MousePress, MouseRelease, MouseMove, MouseWheel, Resize, TimerFired,
                           QuitRequest>;

class EventLoop;

/// A part of the screen that takes some events: the loop offers each event to its components,
/// the last added first, until one takes it; what none takes reaches the program's handler.
/// A component removes itself from its loop when it is destroyed, also while it handles an
/// event.
class Component {
  public:
    Component() = default;
    virtual ~Component();
    /// A component moved to is in no loop; the one moved from keeps its place.
    Component(Component&&) noexcept {}
    /// Takes nothing of the other's place: this component stays in its own loop, if any.
    Component& operator=(Component&&) noexcept { return *this; }

    /// Takes the event (true) or passes it on (false).
    virtual bool handle(const Event& event) = 0;
    /// Called with true just before the loop waits for input and with false once the wait is
    /// over, the topmost component first: for components that watch the keyboard while the loop
    /// waits, as the menu bar watches ALT.
    virtual void waiting(bool before_wait) { (void)before_wait; }

  protected:
    /// Moves the component to the top of its loop, if it is in one: it is offered events
    /// first, as a pop-up that opens is.
    void raise();

  private:
    friend class EventLoop;
    EventLoop* loop_ = nullptr;
};

}  // namespace pickwell

#pragma GCC visibility pop
