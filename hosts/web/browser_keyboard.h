// The browser's keys as the PC's: a key event names the physical key by its place on a US
// keyboard (KeyboardEvent.code), which becomes that key's make or break with the word that the
// BIOS of the US layout puts into the type-ahead buffer for it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pickwell/f10_policy.h>
#include <pickwell/input_events.h>

namespace pickwell::console::web {

// A key of the PC keyboard: its scan code (set 1), and whether it is one of the grey keys that
// the keyboard prefixes with E0.
struct PcKey {
    std::uint8_t scan;
    bool extended = false;
    friend bool operator==(const PcKey&, const PcKey&) = default;
};

// The PC key in the place of the browser's key `code`, if the PC keyboard has one there.
std::optional<PcKey> pc_key(std::string_view code);

struct BrowserKey {
    std::string_view code;  // KeyboardEvent.code: "KeyA", "AltLeft", "ArrowUp"
    std::string_view key;   // KeyboardEvent.key: what the key types, "7" on the keypad with NumLock
    bool down = true;       // keydown (auto-repeats included) or keyup
};

class BrowserKeyboard {
  public:
    // The browser reports ALT alone, so a policy of F10 where ALT alone is unseen leaves F10 the
    // F10 key here.
    explicit BrowserKeyboard(F10Policy f10 = F10Policy::key) : f10_(f10) {}

    // The PC's event for the browser's: a make for each keydown (a key held down repeats its
    // make), a break for the keyup of a key that was made. Nothing for keys the PC lacks.
    std::optional<KeyEvent> translate(const BrowserKey& key);
    // The breaks of the keys still held, for when the page loses the focus and will not see
    // their release.
    std::vector<KeyEvent> release_all();

  private:
    struct Held {
        std::string code;
        PcKey key;  // what its make delivered: ALT for an F10 that stands in for ALT
    };
    bool held(std::uint8_t scan) const;
    std::optional<PcKey> key_for(std::string_view code) const;
    std::uint16_t word_for(const BrowserKey& browser, PcKey key) const;

    F10Policy f10_;
    std::vector<Held> held_;
};

}  // namespace pickwell::console::web
