// The machine's parts on their own: the key bytes that getch reads from the type-ahead buffer's
// words, the events held while the buffer is full, and the clock's day with its midnight flag.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "console/day_clock.h"
#include "console/held_events.h"
#include "console/key_bytes.h"
#include "console/keyboard_bios.h"

namespace pickwell::console {
namespace {

// Keyboard and clock parts are driven directly, with no host and no installed machine. Events
// enter a KeyboardBios through handle; KeyBytes reads the same keyboard and splits its words into
// bytes, while HeldEvents keeps back what the keyboard has no room for. The clock test moves time
// through a variable of its own. A press takes its scan code from the high byte of the word:
// 0x1E61 has scan 0x1E and character 0x61.
KeyEvent press(std::uint16_t code) {
    return KeyEvent{.scan = static_cast<std::uint8_t>(code >> 8), .code = code};
}

struct KeyBytesCase {
    const char* name;
    std::uint16_t word;
    std::vector<int> bytes;
};

class KeyBytesTest : public testing::TestWithParam<KeyBytesCase> {};

TEST_P(KeyBytesTest, WordGivesItsBytes) {
    KeyboardBios keyboard;
    KeyBytes key_bytes(keyboard);
    keyboard.handle(press(GetParam().word));
    std::vector<int> bytes;
    // The loop tests whether a byte is present, not its value, so the leading 0 of a key without a
    // character does not end it.
    while (const auto byte = key_bytes.take())
        bytes.push_back(*byte);
    EXPECT_EQ(bytes, GetParam().bytes);
    EXPECT_FALSE(key_bytes.waiting());
}

// A low byte of E0h is ambiguous: with a scan code, as in 0x48E0, it marks a grey key and reads as
// 0, 0x48; with scan 0, as in 0x00E0, it is the character itself.
INSTANTIATE_TEST_SUITE_P(
    Words, KeyBytesTest,
    testing::Values(KeyBytesCase{"character", 0x1E61, {0x61}},
                    KeyBytesCase{"key_without_character", 0x4800, {0, 0x48}},
                    KeyBytesCase{"grey_key_of_an_enhanced_keyboard", 0x48E0, {0, 0x48}},
                    KeyBytesCase{"character_E0_without_a_key", 0x00E0, {0xE0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeyBytes, PushedBackByteComesBeforeThePendingScanCode) {
    KeyboardBios keyboard;
    KeyBytes key_bytes(keyboard);
    keyboard.handle(press(0x4800));
    // Takes the first half of the key; its scan code 0x48 is now owed to the next call.
    EXPECT_EQ(key_bytes.take(), 0);
    EXPECT_TRUE(key_bytes.scan_code_next());
    EXPECT_EQ(key_bytes.unget('x'), 'x');
    EXPECT_EQ(key_bytes.unget('y'), -1);  // one byte at most
    // The scan code is still owed, but the pushed-back byte now comes before it.
    EXPECT_FALSE(key_bytes.scan_code_next());
    EXPECT_EQ(key_bytes.take(), 'x');
    EXPECT_EQ(key_bytes.take(), 0x48);
    EXPECT_EQ(key_bytes.take(), std::nullopt);
}

// Leaves scan and code at zero, so the character is carried by the text field alone.
KeyEvent typed(char32_t c) {
    return KeyEvent{.text = c};
}

TEST(KeyBytes, CharactersBeyondCodePage437WaitBesideTheWordsInOrderForTheirReaderOnly) {
    KeyboardBios keyboard;
    KeyBytes key_bytes(keyboard);
    keyboard.handle(press(0x1E61));
    // The second argument says whether the reader accepts such characters; with false the
    // character is dropped and leaves no gap in the order.
    keyboard.handle(typed(U'✓'), true);
    keyboard.handle(typed(U'测'), false);  // not taken: types nothing
    keyboard.handle(typed(U'试'), true);
    keyboard.handle(press(0x3062));
    keyboard.handle(typed(U'😀'), true);
    EXPECT_EQ(key_bytes.take_text(), std::nullopt);  // a word comes first
    EXPECT_EQ(key_bytes.take(), 'a');
    EXPECT_EQ(key_bytes.take_text(), U'✓');
    EXPECT_EQ(key_bytes.take_text(), U'试');
    EXPECT_EQ(key_bytes.take(), 'b');
    // The BIOS's own readers pass over a character: it is not a key to them.
    EXPECT_EQ(keyboard.peek(), std::nullopt);
    // The last character is still stored, but it offers no key byte, so nothing is waiting.
    EXPECT_FALSE(key_bytes.waiting());
    EXPECT_FALSE(keyboard.empty());
    // Returns nothing, yet removes the character it passes over, which is why the keyboard is
    // empty afterwards.
    EXPECT_EQ(key_bytes.take(), std::nullopt);
    EXPECT_TRUE(keyboard.empty());
}

TEST(KeyBytes, ACharacterTakesAPlaceInTheBuffer) {
    KeyboardBios keyboard;
    HeldEvents held(keyboard);
    // Fills the buffer with characters alone, to show that they count against the same capacity as
    // words.
    for (std::size_t i = 0; i < KeyboardBios::kCapacity; ++i)
        keyboard.handle(typed(U'测'), true);
    EXPECT_FALSE(keyboard.has_room());
    EXPECT_TRUE(held.hold_if_needed(typed(U'试')));
    // Frees one place, which makes the held character ready.
    EXPECT_EQ(keyboard.pop_text(), U'测');
    EXPECT_EQ(held.take_ready(), InputEvent(typed(U'试')));
}

TEST(HeldEvents, EverythingAfterAKeyWithoutRoomWaitsInOrder) {
    KeyboardBios keyboard;
    HeldEvents held(keyboard);
    for (std::size_t i = 0; i < KeyboardBios::kCapacity; ++i)
        keyboard.handle(press(0x1E61));
    const KeyEvent release{.scan = 0x1E, .released = true, .code = 0x1E61};
    EXPECT_FALSE(held.hold_if_needed(release));  // takes no room
    EXPECT_TRUE(held.hold_if_needed(press(0x3062)));
    const MouseEvent click{.x = 8, .y = 16, .buttons = 1};
    EXPECT_TRUE(held.hold_if_needed(click));  // behind the held key
    // The key at the front still lacks room, and the click may not overtake it.
    EXPECT_EQ(held.take_ready(), std::nullopt);
    keyboard.pop();
    EXPECT_EQ(held.take_ready(), InputEvent(press(0x3062)));
    EXPECT_EQ(held.take_ready(), InputEvent(click));
    EXPECT_EQ(held.take_ready(), std::nullopt);
}

// A clock that stands still until the test changes the variable it points to. It does not own that
// variable, which must outlive it; sleeping simply jumps to the requested time.
class SetClock : public PcClock {
  public:
    explicit SetClock(time_point* now) : now_(now) {}
    time_point now() override { return *now_; }
    void sleep_until(time_point when) override { *now_ = when; }

  private:
    time_point* now_;
};

TEST(DayClock, CountsTicksSinceMidnightAndRaisesTheFlagOnceANewDayBegins) {
    const PcClock::time_point midnight = local_midnight(std::chrono::system_clock::now());
    PcClock::time_point now = midnight + std::chrono::hours(1);
    DayClock clock;
    // The day clock owns the SetClock, but the time stays in the test's variable, so a later
    // assignment to it moves the clock.
    clock.set_clock(std::make_unique<SetClock>(&now));
    EXPECT_EQ(clock.tick_count(), ticks_between(midnight, now));
    EXPECT_NEAR(clock.tick_count(), 65543, 1);  // 3600 s at 1193180 / 65536 a second
    EXPECT_FALSE(clock.midnight_passed());
    now = midnight + std::chrono::hours(25);
    // The count starts again at the new midnight: 25 hours in, it stands at about one hour's ticks
    // and not at 25 hours' worth.
    EXPECT_LT(clock.tick_count(), ticks_between(midnight, midnight + std::chrono::hours(2)));
    EXPECT_TRUE(clock.midnight_passed());
    // Looking with midnight_passed left the flag up; taking it clears it, so the second take finds
    // nothing.
    EXPECT_TRUE(clock.take_midnight_flag());
    EXPECT_FALSE(clock.take_midnight_flag());
}

}  // namespace
}  // namespace pickwell::console
