// kbhit, getch and ungetch over the keyboard BIOS's type-ahead buffer.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <pickwell/conio.h>
#include <pickwell/keyboard_layout.h>

#include "tests/console/console_fixture.h"

namespace console_test {
namespace {

class KeyboardInputTest : public ConsoleTest {};

struct GetchCase {
    const char* name;
    std::vector<InputEvent> strokes;
    std::vector<int> bytes;
};

class GetchTest : public KeyboardInputTest, public ::testing::WithParamInterface<GetchCase> {};

TEST_P(GetchTest, GivesTheCharacterOrZeroThenTheScanCode) {
    const GetchCase& c = GetParam();
    host().push(c.strokes);
    for (const int byte : c.bytes)
        EXPECT_EQ(getch(), byte);
    EXPECT_FALSE(kbhit());
}

// The grey arrow keys of an enhanced keyboard put E0h where other keys put their character.
const std::vector<InputEvent> kGreyUp{KeyEvent{scan::kUp, false, true, 0x48E0},
                                      KeyEvent{scan::kUp, true, true, 0}};

INSTANTIATE_TEST_SUITE_P(
    Cases, GetchTest,
    ::testing::Values(
        GetchCase{"letter", keys::text("a"), {'a'}},
        GetchCase{"shifted_letter", keys::text("A"), {'A'}},
        GetchCase{"enter", keys::enter(), {13}}, GetchCase{"esc", keys::esc(), {27}},
        GetchCase{"backspace", keys::stroke(scan::kBackspace), {8}},
        GetchCase{"up", keys::up(), {0, scan::kUp}}, GetchCase{"grey_up", kGreyUp, {0, scan::kUp}},
        GetchCase{"f1", keys::stroke(scan::kF1), {0, 0x3B}},
        GetchCase{"shift_f12", keys::stroke(scan::kF12, true), {0, 0x88}},
        GetchCase{"alt_x", keys::alt_with('x'), {0, 0x2D}},
        GetchCase{"ctrl_a", keys::stroke(0x1E, false, true), {1}},
        GetchCase{"ctrl_2", keys::stroke(0x03, false, true), {0, 0x03}},
        GetchCase{"cp437_130", keys::text("\x82"), {130}},
        GetchCase{"cp437_224", keys::text("\xE0"), {224}},
        GetchCase{"two_keys_in_order", keys::text("q!"), {'q', '!'}},
        GetchCase{"ctrl_s_by_name", keys::stroke(scan::kS, false, true), {0x13}},
        GetchCase{"alt_0_by_name", keys::stroke(scan::k0, false, false, true), {0, 0x81}},
        GetchCase{"utf8_text", keys::utf8_text("Ça\r"), {128, 'a', 13}},
        GetchCase{"utf8_text_box_glyph", keys::utf8_text("│"), {179}},
        // On a DOS mode a character beyond code page 437 types nothing.
        GetchCase{"beyond_code_page_437", keys::utf8_text("a€✓测😀e\u0301☺\r"), {'a', 'e', 13}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NamedKeys, EachLetterAndDigitNameIsTheKeyThatTypesIt) {
    const std::pair<char, std::uint8_t> named[] = {
        {'a', scan::kA}, {'b', scan::kB}, {'c', scan::kC}, {'d', scan::kD}, {'e', scan::kE},
        {'f', scan::kF}, {'g', scan::kG}, {'h', scan::kH}, {'i', scan::kI}, {'j', scan::kJ},
        {'k', scan::kK}, {'l', scan::kL}, {'m', scan::kM}, {'n', scan::kN}, {'o', scan::kO},
        {'p', scan::kP}, {'q', scan::kQ}, {'r', scan::kR}, {'s', scan::kS}, {'t', scan::kT},
        {'u', scan::kU}, {'v', scan::kV}, {'w', scan::kW}, {'x', scan::kX}, {'y', scan::kY},
        {'z', scan::kZ}, {'0', scan::k0}, {'1', scan::k1}, {'2', scan::k2}, {'3', scan::k3},
        {'4', scan::k4}, {'5', scan::k5}, {'6', scan::k6}, {'7', scan::k7}, {'8', scan::k8},
        {'9', scan::k9}};
    for (const auto& [c, key] : named) {
        const auto position = pickwell::console::key_for_ascii(static_cast<std::uint8_t>(c));
        ASSERT_TRUE(position.has_value()) << c;
        EXPECT_EQ(position->scan, key) << c;
    }
}

TEST(Utf8Text, TypesCharactersBeyondCodePage437AsTextAndRefusesMalformedText) {
    const std::vector<InputEvent> euro{KeyEvent{0, false, false, 0, U'€'},
                                       KeyEvent{0, true, false, 0}};
    EXPECT_EQ(keys::utf8_text("€"), euro);
    EXPECT_EQ(keys::utf8_text("☺")[0], InputEvent(KeyEvent{0, false, false, 0, U'☺'}));
    EXPECT_THROW(keys::utf8_text("\xC3"), std::invalid_argument);
    EXPECT_THROW(keys::utf8_text("\xC2\x85"), std::invalid_argument);  // a C1 control
    EXPECT_EQ(keys::utf8_text("ab"), keys::text("ab"));
}

TEST_F(KeyboardInputTest, KbhitReportsAWaitingKeyWithoutTakingIt) {
    EXPECT_FALSE(kbhit());
    host().push(keys::text("k"));
    EXPECT_TRUE(kbhit());
    EXPECT_TRUE(kbhit());
    EXPECT_EQ(getch(), 'k');
}

TEST_F(KeyboardInputTest, ABreakAloneIsNoKey) {
    host().push(KeyEvent{0x1E, true, false, 0});
    EXPECT_FALSE(kbhit());
    EXPECT_TRUE(host().script_empty());
}

TEST_F(KeyboardInputTest, UngetchHoldsOneByteAndRefusesASecond) {
    EXPECT_EQ(ungetch('x'), 'x');
    EXPECT_TRUE(kbhit());
    EXPECT_EQ(ungetch('y'), -1);
    EXPECT_EQ(getch(), 'x');
    EXPECT_FALSE(kbhit());
}

TEST_F(KeyboardInputTest, UngetchStoresTheLowByte) {
    EXPECT_EQ(ungetch(-1), 255);
    EXPECT_EQ(getch(), 255);
}

TEST_F(KeyboardInputTest, ThePushedBackByteComesBeforeTheBuffer) {
    host().push(keys::text("a"));
    ASSERT_TRUE(kbhit());
    ungetch('z');
    EXPECT_EQ(getch(), 'z');
    EXPECT_EQ(getch(), 'a');
}

const std::string kLongText = "the quick brown fox jumps";  // more than the buffer's 15 keys

std::string read_keys(std::size_t count) {
    std::string typed;
    for (std::size_t i = 0; i < count; ++i)
        typed += static_cast<char>(getch());
    return typed;
}

TEST_F(KeyboardInputTest, KeysDeliveredAtOnceIntoAFullBufferWaitTheirTurn) {
    for (const InputEvent& event : keys::text(kLongText))
        pickwell::console::machine().deliver(event);
    EXPECT_EQ(read_keys(kLongText.size()), kLongText);
    EXPECT_FALSE(kbhit());
}

TEST_F(KeyboardInputTest, KeysTakenByOtherQueriesWhileNobodyReadsAreAllKept) {
    const auto strokes = keys::text(kLongText);
    host().push(strokes);
    for (std::size_t i = 0; i < strokes.size(); ++i)
        interrupt(0x16, regs(0x0200));
    EXPECT_TRUE(host().script_empty());
    EXPECT_EQ(read_keys(kLongText.size()), kLongText);
    EXPECT_FALSE(kbhit());
}

}  // namespace
}  // namespace console_test
