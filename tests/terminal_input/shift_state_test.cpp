// The shift state a program reads (bioskey(2), INT 16h 02h and 12h) follows the modifiers that the
// terminal reports: with each key in xterm's and kitty's parameters, as an ESC before a key or a
// control byte, and as the kitty protocol's reports of the modifier keys themselves. A modifier
// that came with a key stays down until a key comes without it or the hold time passes.
#include <gtest/gtest.h>

#include <pickwell/bios.h>
#include <pickwell/headless_host.h>

#include "console/machine.h"

#include "tests/terminal_input/decoding.h"

namespace pickwell::console::terminal::testing {
namespace {

constexpr int kShift = 0x02, kCtrl = 0x04, kAlt = 0x08;

// Feeds `bytes` at kStart + `at` and returns what they decode to.
Events feed(InputDecoder& decoder, const std::string& bytes, std::chrono::milliseconds at) {
    Events out;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    decoder.feed(std::span(data, bytes.size()), kStart + at, out);
    return out;
}

// What bioskey(2) shows once the program has read the key that `bytes` type.
int shift_flags_after_key(const std::string& bytes, DecoderOptions options = {}) {
    InputDecoder decoder(options);
    auto host = std::make_unique<HeadlessHost>();
    for (const DecodedInput& input : feed(decoder, bytes, 0ms))
        if (const auto* key = std::get_if<KeyEvent>(&input)) host->push(*key);
    install(std::move(host));
    bioskey(0);
    return bioskey(2) & (kShift | kCtrl | kAlt);
}

TEST(ShiftState, FollowsTheModifiersReportedWithKeys) {
    const std::vector<std::pair<std::string, int>> cases{
        {"\x1B[1;2A", kShift},  // xterm: Shift+Up
        {"\x1B[1;5C", kCtrl},   // Ctrl+Right
        {"\x1B[1;3D", kAlt},    // ALT+Left
        {"\x1B[1;8B", kShift | kCtrl | kAlt},
        {"\x1B[15;6~", kShift | kCtrl},  // Ctrl+Shift+F5
        {"\x1B[Z", kShift},              // back-tab
        {"\x1Bx", kAlt},                 // ESC before a key
        {"\x01", kCtrl},                 // a control byte
        {"\x1B[97;6u", kShift | kCtrl},  // kitty: Ctrl+Shift+a
        {"\x1B[27;5;13~", kCtrl},        // modifyOtherKeys: Ctrl+Enter
        {"A", 0},                        // a capital letter alone says nothing of Shift
        {"\x1B[A", 0},
    };
    for (const auto& [bytes, flags] : cases) {
        SCOPED_TRACE(bytes.substr(1));
        EXPECT_EQ(shift_flags_after_key(bytes), flags);
    }
}

TEST(ShiftState, KittysModifierKeysAreTheirOwnMakesAndBreaks) {
    // Left Shift down, then Ctrl+Shift+a with Shift already held: only Ctrl is inferred.
    const DecoderOptions options = alt_reported();
    EXPECT_EQ(shift_flags_after_key("\x1B[57441;2u\x1B[97;6u", options), kShift | kCtrl);
    InputDecoder decoder(options);
    feed(decoder, "\x1B[?27u", 0ms);  // flags with release reports
    EXPECT_EQ(feed(decoder, "\x1B[57441;2u\x1B[97;2u\x1B[97;2:3u\x1B[57441;1:3u", 0ms),
              (Events{make(0x2A, 0), make(0x1E, 0x1E41), release(0x1E), release(0x2A)}));
    EXPECT_EQ(decoder.deadline(), std::nullopt);  // nothing inferred, nothing to take up later
}

TEST(ShiftState, AnInferredModifierIsHeldUntilAKeyWithoutItOrTheHoldTime) {
    InputDecoder decoder;
    const Events shift_up = held_with({.shift = true}, tap(0x48, 0x4800));
    const Events makes(shift_up.begin(), shift_up.end() - 1);
    EXPECT_EQ(feed(decoder, "\x1B[1;2A", 0ms), makes);
    // The key repeating keeps Shift down, and the hold starts again.
    EXPECT_EQ(feed(decoder, "\x1B[1;2A", 500ms), tap(0x48, 0x4800));
    ASSERT_EQ(decoder.deadline(), kStart + 500ms + InputDecoder::kModifierHold);
    // A key without Shift takes it up before its own make.
    EXPECT_EQ(feed(decoder, "\x1B[B", 600ms), join({{release(0x2A)}, tap(0x50, 0x5000)}));
    EXPECT_EQ(decoder.deadline(), std::nullopt);

    feed(decoder, "\x1B[1;5A", 1000ms);
    Events out;
    decoder.expire(kStart + 1000ms + InputDecoder::kModifierHold - 1ms, out);
    EXPECT_EQ(out, Events{});
    decoder.expire(kStart + 1000ms + InputDecoder::kModifierHold, out);
    EXPECT_EQ(out, Events{release(0x1D)});
}

}  // namespace
}  // namespace pickwell::console::terminal::testing
