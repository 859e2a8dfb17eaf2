#include "hosts/web/web_host.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>

#include <pickwell/host.h>
#include <pickwell/speaker.h>

#include "hosts/web/page_glyphs.h"
#include "text/cp437.h"

// The page's side (Module.pickwell, from hosts/web/pickwell-page.js).

EM_JS(void, pickwell_page_start, (const std::uint32_t* glyphs),
      { Module.pickwell.start(HEAPU32.slice(glyphs >> 2, (glyphs >> 2) + 256)); });

// The pointer comes as its cell and the attribute it shows there (pointer_look); the characters
// beyond code page 437 as page_glyphs() gives them, none when `glyph_words` is 0.
EM_JS(void, pickwell_page_present,
      (const std::uint8_t* cells, int cols, int rows, int cursor_col, int cursor_row,
       int cursor_start, int cursor_end, int pointer_col, int pointer_row, int pointer_attr,
       const std::uint32_t* glyphs, int glyph_words),
      {
          Module.pickwell.present(
              HEAPU8.subarray(cells, cells + cols * rows * 2), cols, rows, cursor_col, cursor_row,
              cursor_start, cursor_end, pointer_col, pointer_row, pointer_attr,
              glyph_words > 0 ? HEAPU32.subarray(glyphs >> 2, (glyphs >> 2) + glyph_words) : null);
      });

// Writes the page's oldest event, if any: a key (kind 1: down, code, key), a mouse event (kind
// 2: x, y, buttons in driver units, the wheel's step) or the loss of the focus (kind 3). Returns
// its kind, 0 for none.
EM_JS(int, pickwell_page_take_event, (int* numbers, char* code, char* key, int text_size), {
    const e = Module.pickwell.takeEvent();
    if (!e) return 0;
    HEAP32[numbers >> 2] = e.down ? 1 : 0;
    HEAP32[(numbers >> 2) + 1] = e.x | 0;
    HEAP32[(numbers >> 2) + 2] = e.y | 0;
    HEAP32[(numbers >> 2) + 3] = e.buttons | 0;
    HEAP32[(numbers >> 2) + 4] = e.wheel | 0;
    stringToUTF8(e.code || "", code, text_size);
    stringToUTF8(e.key || "", key, text_size);
    return e.kind;
});

// Suspends the program until the page has an event or `timeout_ms` have passed (0: for one turn
// of the browser's event loop, below 0: without a timeout).
EM_JS(void, pickwell_page_wait, (int timeout_ms), {
    return Asyncify.handleSleep(function(wakeUp) { Module.pickwell.wait(timeout_ms, wakeUp); });
});

EM_JS(void, pickwell_page_beep, (), { Module.pickwell.beep(); });

// Tells the page that a key gave the program a word to read, for its hints.
EM_JS(void, pickwell_page_typed, (), { Module.pickwell.typed(); });

EM_JS(void, pickwell_page_tone, (unsigned hz), { Module.pickwell.tone(hz); });

namespace pickwell::console::web {
namespace {

constexpr int kTextSize = 32;
// How long a program that never waits may keep the page from drawing and taking input.
constexpr double kYieldEveryMs = 50;

// How long the page may keep the program asleep for `deadline`: 0 when it has passed, -1 when it
// has no bound; a minute at most at a time.
int page_timeout_ms(Deadline deadline) {
    if (!deadline.bounded()) return -1;
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline.when() - Deadline::Clock::now());
    return static_cast<int>(std::clamp<long long>(left.count(), 0, 60'000));
}

// The PC speaker through the page's Web Audio.
class WebSpeaker : public Speaker {
  public:
    void tone(unsigned hz) override { pickwell_page_tone(hz); }
};

}  // namespace

WebHost::WebHost(WebHostOptions options) : keyboard_(options.f10) {
    set_speaker(std::make_unique<WebSpeaker>());
    std::array<std::uint32_t, 256> glyphs{};
    for (std::size_t b = 0; b < glyphs.size(); ++b)
        glyphs[b] = text::cp437_to_unicode(static_cast<std::uint8_t>(b));
    pickwell_page_start(glyphs.data());
    last_yield_ms_ = emscripten_get_now();
}

void WebHost::present(const Frame& frame) {
    // The page reads video memory as it is: the screen's cells, two bytes each (character and
    // attribute), and draws a screen of their size; beside them the characters beyond code page
    // 437, nothing on a DOS mode's screen.
    static_assert(sizeof(Cell) == 2);
    const VideoMemory& video = frame.video;
    const CursorShape shape = video.cursor_shape();
    const std::optional<CellPosition> pointer = drawn_pointer(frame.pointer, video.size());
    page_glyphs(video, glyph_words_);
    pickwell_page_present(reinterpret_cast<const std::uint8_t*>(video.cells().data()),
                          video.width(), video.height(), video.cursor_col(), video.cursor_row(),
                          shape.start, shape.end, pointer ? pointer->col : -1,
                          pointer ? pointer->row : -1,
                          pointer ? pointer_look(video.at(pointer->col, pointer->row)).attr : 0,
                          glyph_words_.data(), static_cast<int>(glyph_words_.size()));
}

bool WebHost::take_page_event() {
    std::array<int, 5> n{};
    std::array<char, kTextSize> code{}, key{};
    switch (pickwell_page_take_event(n.data(), code.data(), key.data(), kTextSize)) {
        case 0:
            return false;
        case 1:
            if (const auto event =
                    keyboard_.translate(BrowserKey{code.data(), key.data(), n[0] != 0})) {
                events_.push_back(*event);
                if (event->code != 0) pickwell_page_typed();
            }
            return true;
        case 2:
            events_.push_back(MouseEvent{n[1], n[2], static_cast<std::uint8_t>(n[3]),
                                         static_cast<std::int8_t>(n[4])});
            return true;
        default:
            for (const KeyEvent& event : keyboard_.release_all())
                events_.push_back(event);
            return true;
    }
}

void WebHost::yield_now_and_then() {
    const double now = emscripten_get_now();
    if (now - last_yield_ms_ < kYieldEveryMs) return;
    pickwell_page_wait(0);
    last_yield_ms_ = emscripten_get_now();
}

std::optional<InputEvent> WebHost::next_event(Deadline deadline) {
    if (!deadline.waits()) yield_now_and_then();
    for (;;) {
        if (!events_.empty()) {
            const InputEvent event = events_.front();
            events_.pop_front();
            return event;
        }
        if (take_page_event()) continue;
        const int timeout_ms = deadline.waits() ? page_timeout_ms(deadline) : 0;
        if (timeout_ms == 0) return std::nullopt;
        pickwell_page_wait(timeout_ms);
        last_yield_ms_ = emscripten_get_now();
    }
}

void WebHost::beep() {
    pickwell_page_beep();
}

// What the program left on the screen, which no input query will present any more. Its mouse
// is gone with it, so the pointer is not left on the ended screen.
void WebHost::program_ended(const Frame& last_screen) {
    present(Frame{last_screen.video, std::nullopt});
}

}  // namespace pickwell::console::web

// Called by the page once the program's main has returned.
extern "C" EMSCRIPTEN_KEEPALIVE void pickwell_web_main_returned() {
    pickwell::console::program_returned();
}
