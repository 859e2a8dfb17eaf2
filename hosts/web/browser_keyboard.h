// The browser's keys as the PC's, on the visitor's keyboard layout. A key that types a character
// (KeyboardEvent.key) gives the program that character, with the scan code of the US key that
// types it, so Z is Z on every layout; ALT or Ctrl with a letter follows the visitor's letter.
// Keys without a character (arrows, F-keys, the modifiers) stay by their place on a US keyboard
// (KeyboardEvent.code), with the word that the BIOS of the US layout puts into the type-ahead
// buffer for them. A character code page 437 lacks (one code point) comes as KeyEvent::text
// with the make of its key's place, of scan code 0 when it has none. AltGr is no PC key: what it
// types comes with the keys pressed under it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pickwell/f10_policy.h>
#include <pickwell/input_events.h>
#include <pickwell/keyboard_layout.h>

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
    std::string_view code;  // KeyboardEvent.code: "KeyA", "AltLeft", "ArrowUp"; "" for none
    std::string_view key;   // KeyboardEvent.key: what the key types ("z", "7" on the keypad with
                            // NumLock) or its name ("ArrowUp", "Dead"); "" when unknown
    bool down = true;       // keydown (auto-repeats included) or keyup
};

class BrowserKeyboard {
  public:
    // The browser reports ALT alone, so a policy of F10 where ALT alone is unseen leaves F10 the
    // F10 key here.
    explicit BrowserKeyboard(F10Policy f10 = F10Policy::key) : f10_(f10) {}

    // The PC's event for the browser's: a make for each keydown (a key held down repeats its
    // first make), a break for the keyup of a key that was made. Nothing for keys the PC lacks.
    std::optional<KeyEvent> translate(const BrowserKey& key);
    // The breaks of the keys still held, for when the page loses the focus and will not see
    // their release.
    std::vector<KeyEvent> release_all();

  private:
    struct Held {
        std::string code;
        PcKey key;  // what its make delivered: ALT for an F10 that stands in for ALT
        std::uint16_t word;
        char32_t text;
    };
    // A key's make: the PC key and the word it puts into the type-ahead buffer, or the
    // character beyond code page 437 that it types.
    struct Press {
        PcKey key;
        std::uint16_t word;
        char32_t text = 0;
    };
    bool held(std::uint8_t scan) const;
    Modifiers modifiers() const;
    std::optional<PcKey> key_by_place(std::string_view code) const;
    std::optional<Press> press_for(const BrowserKey& browser) const;
    std::optional<Press> typed_press(const BrowserKey& browser, Modifiers mods) const;

    F10Policy f10_;
    std::vector<Held> held_;
    bool alt_graph_ = false;  // AltGr is held
};

}  // namespace pickwell::console::web
