// What the PC took in during one input query of the event loop, as events: the keys in the
// keyboard's buffer, and the mouse's presses, releases, motion and wheel as the driver's state
// changed since before the query. Internal to the library.
#pragma once

#include <cstdint>
#include <vector>

#include <pickwell/event.h>

namespace pickwell::modern {

class InputReader {
  public:
    // Ctrl-C (character 3) comes as a QuitRequest instead of a key.
    void set_quit_requests(bool on) { quit_requests_ = on; }
    // Notes the mouse's state before the query, so that what the program did with it in
    // between (a pop-up's own loop) is not taken again.
    void before_query();
    // Appends the events of the query, in the order they happened: the mouse's, then keys.
    void take(std::vector<Event>& out);

  private:
    bool quit_requests_ = false;
    int x_ = 0, y_ = 0;
    std::uint8_t buttons_ = 0;
};

}  // namespace pickwell::modern
