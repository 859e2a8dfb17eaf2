// The host of programs compiled to WebAssembly: the emulated screen drawn by the page around the
// program (hosts/web/pickwell-page.js), and the page's keys and mouse as the PC's keyboard and
// mouse. A query that waits for input suspends the program through Asyncify until the page has an
// event, so an idle program takes no time in the page.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include <pickwell/f10_policy.h>
#include <pickwell/host.h>

#include "hosts/web/browser_keyboard.h"

namespace pickwell::console::web {

struct WebHostOptions {
    // What F10 delivers; the browser reports ALT alone, so `alt_where_unseen` means the F10 key.
    F10Policy f10 = F10Policy::key;
};

class WebHost : public Host {
  public:
    explicit WebHost(WebHostOptions options = {});

    bool has_mouse() const override { return true; }
    void present(const Frame& frame) override;
    std::optional<InputEvent> next_event(Deadline deadline) override;
    void beep() override;
    void program_ended(const Frame& last_screen) override;

  private:
    // Moves the page's oldest event into events_; false when the page has none.
    bool take_page_event();
    // Lets the page run (draw, take input) when the program has kept it busy for a while.
    void yield_now_and_then();

    BrowserKeyboard keyboard_;
    std::deque<InputEvent> events_;
    std::vector<std::uint32_t> glyph_words_;  // the last frame's, for the page (page_glyphs)
    double last_yield_ms_ = 0;
};

}  // namespace pickwell::console::web
