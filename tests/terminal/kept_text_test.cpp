#include "hosts/terminal/kept_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pickwell::console::terminal {
namespace {

struct TextCase {
    const char* name;
    std::string bytes;
    std::string text;
    bool utf8 = true;
    bool crlf = false;
};

std::string kept_as_text(const TextCase& c) {
    std::vector<char> out(c.bytes.size() * KeptText::kMaxGrowth + 1);
    KeptText text(out.data(), c.utf8, c.crlf);
    // Fed in two parts, as from the two halves of a ring, split inside a character.
    const std::size_t half = c.bytes.size() / 2;
    text.feed(c.bytes.data(), half);
    text.feed(c.bytes.data() + half, c.bytes.size() - half);
    return std::string(out.data(), text.finish());
}

class KeptTextCases : public testing::TestWithParam<TextCase> {};

TEST_P(KeptTextCases, ChangeNothingOfTheTerminal) {
    EXPECT_EQ(kept_as_text(GetParam()), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, KeptTextCases,
    testing::Values(
        TextCase{"Plain", "a line\n\tand more", "a line\n\tand more"},
        TextCase{"Utf8", "Gr\xc3\xbc\xc3\x9f \xe2\x82\xac \xf0\x9f\x98\x80",
                 "Gr\xc3\xbc\xc3\x9f \xe2\x82\xac \xf0\x9f\x98\x80"},
        TextCase{"EscapeSequences", "\x1b[?1049h\x1b]2;title\x07", "^[[?1049h^[]2;title^G"},
        TextCase{"UnfinishedSequence", "text\x1b[?10", "text^[[?10"},
        TextCase{"OtherControls", "\x01\x08\x7f\x1b", "^A^H^?^["},
        TextCase{"CarriageReturns", "dos\r\nline\rover\r", "dos\nline^Mover^M"},
        TextCase{"CrLfForARawTerminal", "a\r\nb\n", "a\r\nb\r\n", true, true},
        TextCase{"C1Controls",
                 "\xc2\x9b"
                 "2J\xc2\x90",
                 "^[[2J^[P"},
        TextCase{"InvalidBytes", "\xff\xc3( \x80", "\xef\xbf\xbd\xef\xbf\xbd( \xef\xbf\xbd"},
        TextCase{"OverlongAndSurrogate", "\xc0\xaf\xed\xa0\x80",
                 "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
        TextCase{"CutShortAtTheEnd", "ok\xe2\x82", "ok\xef\xbf\xbd"},
        TextCase{"EightBitCharacterSet",
                 "caf\xe9 \x9b"
                 "2J",
                 "caf\xe9 ^[[2J", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pickwell::console::terminal
