#include "hosts/web/browser_keyboard.h"

#include <algorithm>
#include <array>

#include <pickwell/keyboard_layout.h>
#include <pickwell/scan_codes.h>

#include "text/cp437.h"
#include "text/utf8.h"

namespace pickwell::console::web {
namespace {

struct NamedCode {
    std::string_view code;
    PcKey key;
};

// The keys by the browser's names for their places, in scan code order.
constexpr std::array<NamedCode, 101> kCodes{{
    {"Escape", {0x01}},
    {"Digit1", {0x02}},
    {"Digit2", {0x03}},
    {"Digit3", {0x04}},
    {"Digit4", {0x05}},
    {"Digit5", {0x06}},
    {"Digit6", {0x07}},
    {"Digit7", {0x08}},
    {"Digit8", {0x09}},
    {"Digit9", {0x0A}},
    {"Digit0", {0x0B}},
    {"Minus", {0x0C}},
    {"Equal", {0x0D}},
    {"Backspace", {0x0E}},
    {"Tab", {0x0F}},
    {"KeyQ", {0x10}},
    {"KeyW", {0x11}},
    {"KeyE", {0x12}},
    {"KeyR", {0x13}},
    {"KeyT", {0x14}},
    {"KeyY", {0x15}},
    {"KeyU", {0x16}},
    {"KeyI", {0x17}},
    {"KeyO", {0x18}},
    {"KeyP", {0x19}},
    {"BracketLeft", {0x1A}},
    {"BracketRight", {0x1B}},
    {"Enter", {0x1C}},
    {"NumpadEnter", {0x1C, true}},
    {"ControlLeft", {0x1D}},
    {"ControlRight", {0x1D, true}},
    {"KeyA", {0x1E}},
    {"KeyS", {0x1F}},
    {"KeyD", {0x20}},
    {"KeyF", {0x21}},
    {"KeyG", {0x22}},
    {"KeyH", {0x23}},
    {"KeyJ", {0x24}},
    {"KeyK", {0x25}},
    {"KeyL", {0x26}},
    {"Semicolon", {0x27}},
    {"Quote", {0x28}},
    {"Backquote", {0x29}},
    {"ShiftLeft", {0x2A}},
    {"Backslash", {0x2B}},
    {"KeyZ", {0x2C}},
    {"KeyX", {0x2D}},
    {"KeyC", {0x2E}},
    {"KeyV", {0x2F}},
    {"KeyB", {0x30}},
    {"KeyN", {0x31}},
    {"KeyM", {0x32}},
    {"Comma", {0x33}},
    {"Period", {0x34}},
    {"Slash", {0x35}},
    {"NumpadDivide", {0x35, true}},
    {"ShiftRight", {0x36}},
    {"NumpadMultiply", {0x37}},
    {"AltLeft", {0x38}},
    {"AltRight", {0x38, true}},
    {"Space", {0x39}},
    {"CapsLock", {0x3A}},
    {"F1", {0x3B}},
    {"F2", {0x3C}},
    {"F3", {0x3D}},
    {"F4", {0x3E}},
    {"F5", {0x3F}},
    {"F6", {0x40}},
    {"F7", {0x41}},
    {"F8", {0x42}},
    {"F9", {0x43}},
    {"F10", {0x44}},
    {"NumLock", {0x45}},
    {"ScrollLock", {0x46}},
    {"Numpad7", {0x47}},
    {"Home", {0x47, true}},
    {"Numpad8", {0x48}},
    {"ArrowUp", {0x48, true}},
    {"Numpad9", {0x49}},
    {"PageUp", {0x49, true}},
    {"NumpadSubtract", {0x4A}},
    {"Numpad4", {0x4B}},
    {"ArrowLeft", {0x4B, true}},
    {"Numpad5", {0x4C}},
    {"Numpad6", {0x4D}},
    {"ArrowRight", {0x4D, true}},
    {"NumpadAdd", {0x4E}},
    {"Numpad1", {0x4F}},
    {"End", {0x4F, true}},
    {"Numpad2", {0x50}},
    {"ArrowDown", {0x50, true}},
    {"Numpad3", {0x51}},
    {"PageDown", {0x51, true}},
    {"Numpad0", {0x52}},
    {"Insert", {0x52, true}},
    {"NumpadDecimal", {0x53}},
    {"Delete", {0x53, true}},
    {"IntlBackslash", {0x56}},
    {"F11", {0x57}},
    {"F12", {0x58}},
}};

constexpr PcKey kAltKey{scan::kAlt};

bool is_keypad(std::string_view code) {
    return code.substr(0, 6) == "Numpad";
}

bool is_ascii_letter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The character a key types, when KeyboardEvent.key is one printable character rather than
// the name of a key ("Enter", "ArrowUp") or a control character.
std::optional<char32_t> typed_character(std::string_view key) {
    if (key.empty()) return std::nullopt;
    const text::Utf8Decoded decoded = text::utf8_decode(key);
    if (decoded.length != static_cast<int>(key.size())) return std::nullopt;
    if (decoded.value < 0x20 || (decoded.value >= 0x7F && decoded.value < 0xA0))
        return std::nullopt;
    return decoded.value;
}

}  // namespace

std::optional<PcKey> pc_key(std::string_view code) {
    for (const NamedCode& named : kCodes)
        if (named.code == code) return named.key;
    return std::nullopt;
}

bool BrowserKeyboard::held(std::uint8_t scan) const {
    return std::any_of(held_.begin(), held_.end(),
                       [scan](const Held& h) { return h.key.scan == scan; });
}

Modifiers BrowserKeyboard::modifiers() const {
    return Modifiers{held(scan::kLeftShift) || held(scan::kRightShift), held(scan::kCtrl),
                     held(scan::kAlt)};
}

std::optional<PcKey> BrowserKeyboard::key_by_place(std::string_view code) const {
    const std::optional<PcKey> key = pc_key(code);
    // F10 alone stands in for ALT; the browser always reports ALT alone, so only "always" does.
    if (key && key->scan == scan::kF10 && f10_ == F10Policy::alt_always &&
        !held(scan::kLeftShift) && !held(scan::kRightShift) && !held(scan::kCtrl) &&
        !held(scan::kAlt))
        return kAltKey;
    return key;
}

std::optional<BrowserKeyboard::Press> BrowserKeyboard::typed_press(const BrowserKey& browser,
                                                                   Modifiers mods) const {
    const std::optional<char32_t> c = typed_character(browser.key);
    if (!c) return std::nullopt;
    const std::optional<KeyPosition> us =
        *c < 0x80 ? key_for_ascii(static_cast<std::uint8_t>(*c)) : std::nullopt;
    if (mods.ctrl || mods.alt) {
        // A combination with a letter is the visitor's letter; others stay by their place.
        if (!us || !is_ascii_letter(*c)) return std::nullopt;
        return Press{PcKey{us->scan}, bios_code(us->scan, mods)};
    }
    if (us) return Press{PcKey{us->scan}, static_cast<std::uint16_t>(us->scan << 8 | *c)};
    // A character the US layout lacks comes with its own key's scan code, as a national BIOS
    // gives it (0 for a character from the soft keyboard, which has no place): in the word when
    // code page 437 has it, as the make's text otherwise.
    const PcKey key = pc_key(browser.code).value_or(PcKey{0});
    const std::optional<std::uint8_t> byte = text::unicode_to_cp437(*c);
    if (!byte) return Press{key, 0, *c};
    return Press{key, static_cast<std::uint16_t>(key.scan << 8 | *byte)};
}

std::optional<BrowserKeyboard::Press> BrowserKeyboard::press_for(const BrowserKey& browser) const {
    // A dead key types nothing itself: the character it makes comes with the next key.
    if (browser.key == "Dead") return std::nullopt;
    Modifiers mods = modifiers();
    // Some systems send a Ctrl (and ALT) with AltGr; what it types is still a character.
    if (alt_graph_) mods.ctrl = mods.alt = false;
    if (!is_keypad(browser.code))
        if (const std::optional<Press> typed = typed_press(browser, mods)) return typed;
    const std::optional<PcKey> key = key_by_place(browser.code);
    if (!key) return std::nullopt;
    // Keypad keys type what the browser says they type (digits with NumLock, the operators),
    // unless a modifier asks for a key combination.
    const std::string_view typed = browser.key;
    if (is_keypad(browser.code) && typed.size() == 1 && typed[0] > ' ' && typed[0] < 0x7F &&
        !mods.ctrl && !mods.alt)
        return Press{
            *key, static_cast<std::uint16_t>(key->scan << 8 | static_cast<std::uint8_t>(typed[0]))};
    return Press{*key, bios_code(key->scan, mods)};
}

std::optional<KeyEvent> BrowserKeyboard::translate(const BrowserKey& browser) {
    // AltGr is a shift of the visitor's layout, not the PC's ALT.
    if (browser.key == "AltGraph") {
        alt_graph_ = browser.down;
        return std::nullopt;
    }
    const auto it = std::find_if(held_.begin(), held_.end(),
                                 [&](const Held& h) { return h.code == browser.code; });
    if (!browser.down) {
        if (it == held_.end()) return std::nullopt;  // pressed before the page had the focus
        const PcKey key = it->key;
        held_.erase(it);
        return KeyEvent{key.scan, true, key.extended, 0};
    }
    // A repeat is the first make again, even if the modifiers changed since.
    if (it != held_.end())
        return KeyEvent{it->key.scan, false, it->key.extended, it->word, it->text};
    const std::optional<Press> press = press_for(browser);
    if (!press) return std::nullopt;
    held_.push_back(Held{std::string(browser.code), press->key, press->word, press->text});
    return KeyEvent{press->key.scan, false, press->key.extended, press->word, press->text};
}

std::vector<KeyEvent> BrowserKeyboard::release_all() {
    std::vector<KeyEvent> breaks;
    for (const Held& h : held_)
        breaks.push_back(KeyEvent{h.key.scan, true, h.key.extended, 0});
    held_.clear();
    alt_graph_ = false;
    return breaks;
}

}  // namespace pickwell::console::web
