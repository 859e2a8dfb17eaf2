// The event loop on a real terminal (a pseudo-terminal read through libvterm): Ctrl-C ends the
// program unless it asked for quit requests, work posted from another thread shows without a
// key, clicks and the wheel reach the program, and a loop of the program's own joins through
// the loop's descriptor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/pty_session.h"

namespace testing_support {
namespace {

constexpr milliseconds kPatience{5000};

bool shows(PtySession& session, std::string_view text) {
    return session.wait_for_text(text, kPatience);
}

TEST(LoopOnATerminal, CtrlCEndsTheProgramUnlessItAsksForQuitRequests) {
    {
        PtySession session({LOOP_PROGRAM_BINARY});
        ASSERT_TRUE(shows(session, "ready")) << session.screen().text();
        session.send("\x03");
        EXPECT_EQ(session.wait_exit(kPatience), 130);
    }
    // As the byte, and as the kitty keyboard protocol reports Ctrl+C.
    for (const char* ctrl_c : {"\x03", "\x1b[99;5u"}) {
        PtySession session({LOOP_PROGRAM_BINARY, "quit-requests"});
        ASSERT_TRUE(shows(session, "ready")) << session.screen().text();
        session.send(ctrl_c);
        EXPECT_TRUE(shows(session, "save changes?")) << session.screen().text();
        EXPECT_EQ(session.wait_exit(kPatience), 3);
    }
}

TEST(LoopOnATerminal, APostFromAnotherThreadShowsWithoutAKey) {
    PtySession session({LOOP_PROGRAM_BINARY});
    EXPECT_TRUE(shows(session, "posted")) << session.screen().text();
    session.send("q");
    EXPECT_EQ(session.wait_exit(kPatience), 0);
}

TEST(LoopOnATerminal, ClicksTheWheelAndTextReachTheProgram) {
    PtySession session({LOOP_PROGRAM_BINARY});
    ASSERT_TRUE(shows(session, "ready")) << session.screen().text();
    session.send("\x1b[<0;20;10M\x1b[<0;20;10m");
    EXPECT_TRUE(shows(session, "click 20,10")) << session.screen().text();
    session.send("\x1b[<65;5;5M");
    EXPECT_TRUE(shows(session, "wheel 1")) << session.screen().text();
    session.send("\xc3\xa9");  // é
    EXPECT_TRUE(shows(session, "key é")) << session.screen().text();
    session.send("q");
    EXPECT_EQ(session.wait_exit(kPatience), 0);
}

// é, a check mark, two CJK characters, an emoji, e with a combining acute, typed as UTF-8.
constexpr std::string_view kTyped = "é✓测试😀e\u0301";

TEST(LoopOnATerminal, TextTypedInEveryScriptReachesAnInputLineAndShows) {
    PtySession session({LOOP_PROGRAM_BINARY, "input"});
    ASSERT_TRUE(shows(session, "ready")) << session.screen().text();
    session.send(kTyped);
    session.send("\r");
    EXPECT_TRUE(shows(session, "code points E9 2713 6D4B 8BD5 1F600 65 301  "))
        << session.screen().text();
    // The line's cells: é and ✓ one each, the CJK and the emoji two each, e with its mark one.
    const std::u32string row = session.screen().row(4);
    EXPECT_EQ(row.substr(0, 2), U"é✓");
    EXPECT_EQ(row[2], U'测');
    EXPECT_EQ(row[4], U'试');
    EXPECT_EQ(row[6], U'😀');
    EXPECT_EQ(row[8], U'e');
    EXPECT_EQ(row[9], U' ');
    session.send("\x03");
    EXPECT_EQ(session.wait_exit(kPatience), 130);
}

TEST(LoopOnATerminal, OnADosModeTheSameTypingGivesOnlyCodePage437Characters) {
    PtySession session({LOOP_PROGRAM_BINARY, "input-dos"});
    ASSERT_TRUE(shows(session, "ready")) << session.screen().text();
    session.send(kTyped);
    session.send("\r");
    EXPECT_TRUE(shows(session, "code points E9 65  ")) << session.screen().text();
    EXPECT_EQ(session.screen().row(4).substr(0, 3), U"ée ");
    session.send("\x03");
    EXPECT_EQ(session.wait_exit(kPatience), 130);
}

TEST(LoopOnATerminal, AProgramsOwnLoopJoinsThroughTheDescriptor) {
    PtySession session({LOOP_PROGRAM_BINARY, "join"});
    ASSERT_TRUE(shows(session, "ready")) << session.screen().text();
    session.send("xyz");  // read at once: the keys after the first wait in the host
    EXPECT_TRUE(shows(session, "joined xyz")) << session.screen().text();
    EXPECT_TRUE(shows(session, "posted")) << session.screen().text();
    session.send("\x1b");  // a lone Esc is the key after a pause, with no more input
    EXPECT_TRUE(shows(session, "joined xyz←")) << session.screen().text();
    session.send("q");
    EXPECT_EQ(session.wait_exit(kPatience), 0);
}

}  // namespace
}  // namespace testing_support
