// The boundary between the emulated PC and the world it runs in: a host shows the screen and
// supplies key and mouse events. The terminal host serves a real terminal, the headless host a
// test script.
#pragma once

#include <memory>
#include <optional>

#include <pickwell/input_events.h>
#include <pickwell/video_memory.h>

#pragma GCC visibility push(default)

namespace pickwell::console {

struct CellPosition {
    int col;  // 0-based
    int row;  // 0-based
    friend bool operator==(const CellPosition& a, const CellPosition& b) {
        return a.col == b.col && a.row == b.row;
    }
    friend bool operator!=(const CellPosition& a, const CellPosition& b) { return !(a == b); }
};

// What the screen shows: video memory and, while the mouse driver shows it, the pointer, which
// a host draws by inverting the attribute of the cell under it.
struct Frame {
    const VideoMemory& video;
    std::optional<CellPosition> pointer;
};

class Host {
  public:
    virtual ~Host() = default;

    // Whether a pointing device is there; the mouse driver reports itself installed if so.
    virtual bool has_mouse() const = 0;
    // Called when the program is about to read input and the screen has changed since the last
    // call: shows it.
    virtual void present(const Frame& frame) = 0;
    // The next input event. With `wait`, returns only once there is one (the program has nothing
    // to do until then); without, returns at once, empty when nothing has arrived.
    virtual std::optional<InputEvent> next_event(bool wait) = 0;
    virtual void beep() = 0;
};

// The host a program gets when it installs none. Exactly one definition is linked: the terminal
// host's in programs and in the installed library, the headless host's in the tests.
std::unique_ptr<Host> make_default_host();

}  // namespace pickwell::console

#pragma GCC visibility pop
