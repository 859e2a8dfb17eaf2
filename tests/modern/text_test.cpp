#include <pickwell/text.h>

#include <pickwell/headless_host.h>
#include <pickwell/install_host.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct TextCase {
    const char* name;
    std::string utf8;
    std::string cells;
};

// On a DOS mode: a fresh PC, whose screen no program has chosen yet.
class ScreenText : public testing::TestWithParam<TextCase> {
  protected:
    ScreenText() { pickwell::install_host(std::make_unique<pickwell::console::HeadlessHost>()); }
};

TEST_P(ScreenText, OneCellPerShownCharacter) {
    const TextCase& c = GetParam();
    EXPECT_EQ(pickwell::to_screen_text(c.utf8), c.cells);
    EXPECT_EQ(pickwell::screen_width(c.utf8), c.cells.size());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenText,
    testing::Values(
        TextCase{"ascii", "Apple", "Apple"},
        TextCase{"latin_glyphs", "Café naïve", "Caf\x82 na\x8Bve"},
        TextCase{"greek_and_math", "αß±√", "\xE0\xE1\xF1\xFB"},
        TextCase{"box_lines", "┌─┐", "\xDA\xC4\xBF"}, TextCase{"low_glyphs", "☺♥►", "\x01\x03\x10"},
        TextCase{"combining_mark_dropped", "Cafe\u0301", "Cafe"},
        TextCase{"zero_width_joiner_dropped", "a\u200Db", "ab"},
        TextCase{"not_in_code_page", "5 €", "5 ?"}, TextCase{"wide_characters", "日本", "??"},
        TextCase{"emoji", "\U0001F600!", "?!"},
        TextCase{"invalid_byte",
                 "a\xFF"
                 "b",
                 "a?b"},
        TextCase{"cut_short", "ab\xC3", "ab?"},
        TextCase{"written_as_control", "•\u25D8\u25D9\u266A", "????"}, TextCase{"empty", "", ""}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST(ScreenText, BackToUtf8GivesTheGlyphs) {
    EXPECT_EQ(pickwell::from_screen_text("Caf\x82 \xC4\x10"), "Café ─►");
    EXPECT_EQ(pickwell::from_screen_text(pickwell::to_screen_text("Ça va ±")), "Ça va ±");
}

}  // namespace
