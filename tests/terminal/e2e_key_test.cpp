// A program that sets no F10 policy gets F10 as its key, whether or not the terminal reports ALT
// pressed alone.
#include <gtest/gtest.h>

#include <string_view>

#include "tests/support/pty_session.h"

namespace testing_support {
namespace {

constexpr milliseconds kPatience{5000};

class KeyProgram {
  public:
    explicit KeyProgram(PtyOptions options = {})
        : session_({TERMINAL_KEY_PROGRAM_BINARY}, options) {
        EXPECT_TRUE(session_.wait_for_text("ready", kPatience)) << session_.screen().text();
    }
    ~KeyProgram() {
        session_.send("q");
        EXPECT_EQ(session_.wait_exit(kPatience), 0);
    }

    PtySession& session() { return session_; }
    // Types `bytes` and waits until the top row shows `words`.
    void expect_words(std::string_view bytes, std::string_view words) {
        session_.send(bytes);
        EXPECT_TRUE(session_.wait_until(
            [&](const VtScreen& s) { return s.row_utf8(1).starts_with(words); }, kPatience))
            << session_.screen().text();
    }

  private:
    PtySession session_;
};

TEST(KeysWithoutAPolicy, F10IsTheF10KeyOnALegacyTerminal) {
    KeyProgram program;
    program.expect_words("\x1b[21~a", "00 44 61 ");
}

TEST(KeysWithoutAPolicy, F10IsTheF10KeyWhereAltAloneIsReported) {
    PtyOptions silent;
    silent.answer_queries = false;
    KeyProgram program(silent);
    program.session().send("\x1b[?0u\x1b[?62;22c");  // the kitty flags, then Device Attributes
    ASSERT_TRUE(program.session().wait_until(
        [](const VtScreen& s) { return s.modes().kitty_keyboard_depth > 0; }, kPatience));
    program.expect_words("\x1b[57443;3u\x1b[57443;1:3u\x1b[21~\x1b[21;1:3~\x1b[97u\x1b[97;1:3u",
                         "00 44 61 ");
}

}  // namespace
}  // namespace testing_support
