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
