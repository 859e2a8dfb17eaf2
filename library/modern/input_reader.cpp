/*
 * Turns the state of the mouse driver and the bytes of the keyboard into events. before_query()
 * notes the mouse's position and buttons, and take(), called after the wait, compares the driver
 * with that note and then empties the keyboard. The Key methods give the character that a key
 * types, if it types one.
 */
#include "library/modern/input_reader.h"

#include <array>

#include "console/machine.h"
#include "text/cp437.h"
#include "text/utf8.h"

namespace pickwell {

// A Unicode value goes before the code page 437 byte. Control characters and 0x7F give 0, which
// means that the key types no text.
char32_t Key::text() const {
    if (unicode != 0) return unicode;
    if (character < 0x20 || character == 0x7F) return 0;
    return text::cp437_to_unicode(character);
}

std::string Key::utf8() const {
    const char32_t c = text();
    return c == 0 ? std::string() : text::utf8_encode(c);
}

namespace modern {
namespace {

constexpr std::array<MouseButton, 3> kButtons{MouseButton::left, MouseButton::right,
                                              MouseButton::middle};

Cell cell_at(int x, int y) {
    return Cell{x / console::kMouseUnitsPerCell + 1, y / console::kMouseUnitsPerCell + 1};
}

// Forgets the presses of `button` counted by the driver: the loop has taken them, and a
// classic menu that counts presses later must not see them again.
void clear_presses(console::MouseDriver& driver, int button) {
    // Mouse function 5 returns the press count of the button in BX and sets it to zero; only the
    // reset matters here, so `out` is not read.
    REGS in{}, out{};
    in.x.ax = 0x05;
    in.x.bx = static_cast<std::uint16_t>(button);
    driver.call(in, out, SREGS{});
}

}  // namespace

void InputReader::before_query() {
    console::MouseDriver& driver = console::machine().mouse_driver();
    x_ = driver.x();
    y_ = driver.y();
    buttons_ = driver.buttons();
}

void InputReader::take(std::vector<Event>& out) {
    console::Machine& m = console::machine();
    console::MouseDriver& driver = m.mouse_driver();
    const Cell at = cell_at(driver.x(), driver.y());
    // Motion within one cell makes no event.
    if (at != cell_at(x_, y_)) out.emplace_back(MouseMove{at, buttons_});  // before any press
    for (std::size_t b = 0; b < kButtons.size(); ++b) {
        // Bit b of the driver's mask, kButtons[b] and the driver's button number b all mean the
        // same button.
        const auto bit = static_cast<std::uint8_t>(1U << b);
        const bool was = (buttons_ & bit) != 0, now = (driver.buttons() & bit) != 0;
        if (now && !was) out.emplace_back(MousePress{at, kButtons[b]});
        if (was && !now) out.emplace_back(MouseRelease{at, kButtons[b]});
        if (now != was) clear_presses(driver, static_cast<int>(b));
    }
    if (const int steps = driver.take_wheel(); steps != 0) out.emplace_back(MouseWheel{at, steps});
    // The new state becomes the note, so the same change is not reported twice.
    before_query();
    for (;;) {
        if (const std::optional<char32_t> typed = m.take_typed_text()) {
            out.emplace_back(Key{0, 0, *typed});
            continue;
        }
        if (!m.key_waiting()) break;
        const auto byte = static_cast<std::uint8_t>(m.read_key_byte());
        // A zero byte announces a scan code in the next byte, so both are read together.
        if (byte == 0) {
            out.emplace_back(Key{0, static_cast<std::uint8_t>(m.read_key_byte())});
        } else if (byte == 3 && quit_requests_) {
            out.emplace_back(QuitRequest{});
        } else {
            out.emplace_back(Key{byte, 0});
        }
    }
}

}  // namespace modern
}  // namespace pickwell
