// Literal far pointers to video memory: the windows at 0xB8000000 and 0xB0000000 are the PC's own
// pages, shared with the machine's video memory (never a copy), with their segment:offset pairs;
// a child made by fork gets pages of its own; where the range is taken, one line says so. Not in
// the sanitizer build: the range lies in AddressSanitizer's shadow gap there.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include <pickwell/dos.h>
#include <pickwell/headless_host.h>
#include <pickwell/terminal_screen.h>
#include <pickwell/video_windows.h>

#include "tests/dos/dos_fixture.h"

namespace dos_test {
namespace {

using pickwell::console::Cell;
using pickwell::console::screen;

class VideoWindowTest : public DosTest {
  protected:
    void SetUp() override {
        DosTest::SetUp();
        const pickwell::console::VideoWindows mapped = pickwell::console::map_video_windows();
        ASSERT_TRUE(mapped.colour && mapped.monochrome);
    }
    static char* colour() { return reinterpret_cast<char*>(0xB8000000L); }
    static char* mono() { return reinterpret_cast<char*>(0xB0000000L); }
    // Whether `check` holds in a child made by fork, which ends with it.
    static bool holds_in_child(const std::function<bool()>& check) {
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) _exit(check() ? 0 : 1);
        int status = -1;
        return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
};

TEST_F(VideoWindowTest, ALiteralFarPointerWritesTheScreen) {
    char* video = colour();
    video[0] = 'A';
    video[1] = 0x1E;
    video[(24 * 80 + 79) * 2] = 'Z';
    EXPECT_EQ(screen().at(0, 0), (Cell{'A', 0x1E}));
    EXPECT_EQ(screen().at(79, 24).ch, 'Z');
    mono()[2] = 'M';  // the same pages
    EXPECT_EQ(screen().at(1, 0).ch, 'M');
    pickwell::cputs("xy");  // and the console writes where the pointers read
    EXPECT_EQ(video[0], 'x');
    EXPECT_EQ(mono()[2], 'y');
}

TEST_F(VideoWindowTest, PairsAndPointersOfTheWindowsAreTheSame) {
    EXPECT_EQ(pickwell::MK_FP(0xB800, 0), colour());
    EXPECT_EQ(pickwell::MK_FP(0xB000, 0x10), mono() + 0x10);
    EXPECT_EQ(pickwell::FP_SEG(colour() + 0x7FFF), 0xB800u);
    EXPECT_EQ(pickwell::FP_OFF(colour() + 0x7FFF), 0x7FFFu);
    EXPECT_EQ(pickwell::FP_SEG(mono() + 4), 0xB000u);
    EXPECT_EQ(pickwell::FP_OFF(mono() + 4), 4u);
    // The text pages past the screen are there, and blank on a fresh machine.
    EXPECT_EQ(colour()[0x1000], ' ');
    EXPECT_EQ(colour()[0x7FFF], 0x07);
}

TEST_F(VideoWindowTest, AFreshMachineIsBlankInTheSameWindow) {
    colour()[0] = 'Q';
    pickwell::console::install(std::make_unique<pickwell::console::HeadlessHost>());
    EXPECT_EQ(colour()[0], ' ');
    colour()[0] = 'R';
    EXPECT_EQ(screen().at(0, 0).ch, 'R');
}

TEST_F(VideoWindowTest, ForkGivesTheChildPagesOfItsOwn) {
    colour()[0] = 'P';
    EXPECT_TRUE(holds_in_child([] {
        const bool inherited = colour()[0] == 'P';
        colour()[0] = 'C';
        return inherited && screen().at(0, 0).ch == 'C' && mono()[0] == 'C';
    }));
    EXPECT_EQ(colour()[0], 'P');
    EXPECT_EQ(screen().at(0, 0).ch, 'P');
}

// A terminal-sized screen of 255x255 holds 65025 cells: the first 16384 in the 32 KB that the
// windows show, the others past them, and a child made by fork gets those too.
TEST_F(VideoWindowTest, A255x255ScreenBeginsInTheWindowAndGoesOnPastIt) {
    host().set_display_size({255, 255});
    pickwell::console::use_terminal_screen();
    ASSERT_EQ(screen().size(), (pickwell::console::ScreenSize{255, 255}));
    pickwell::gotoxy(64, 65);  // cell 16383 (row 64 x 255 + column 63), the window's last
    pickwell::cputs("AB");     // and the first past it
    EXPECT_EQ(colour()[0x7FFE], 'A');
    EXPECT_EQ(pickwell::FP_OFF(colour() + 0x7FFE), 0x7FFEu);
    const char last[] = {'Z', 0x1E};
    pickwell::puttext(255, 255, 255, 255, last);
    EXPECT_EQ(screen().at(64, 64).ch, 'B');
    EXPECT_EQ(screen().at(254, 254).ch, 'Z');
    colour()[0] = 'W';  // a direct write is seen on the screen's first cell
    pickwell::kbhit();
    EXPECT_EQ(screen().at(0, 0).ch, 'W');
    EXPECT_TRUE(holds_in_child([] {
        const bool inherited = screen().at(254, 254).ch == 'Z' && screen().at(64, 64).ch == 'B';
        colour()[0] = 'C';
        return inherited && screen().at(0, 0).ch == 'C' && mono()[0] == 'C';
    }));
    EXPECT_EQ(colour()[0], 'W');
    EXPECT_EQ(screen().at(254, 254).ch, 'Z');
    // A DOS mode again: its 80x25 in the same 32 KB, cleared.
    pickwell::textmode(pickwell::C80);
    EXPECT_EQ(screen().size(), pickwell::console::kDefaultScreenSize);
    EXPECT_EQ(colour()[0x7FFE], ' ');
}

TEST(VideoWindowTakenTest, AProgramWhoseRangeIsTakenIsToldOnceAndMkFpStillWorks) {
    std::FILE* output = ::popen(WINDOW_TAKEN_BINARY " 2>&1", "r");
    ASSERT_NE(output, nullptr);
    std::string text(4096, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), output));
    EXPECT_EQ(::pclose(output), 0) << text;
    EXPECT_EQ(text,
              "pickwell-dos: 0xB8000000 is taken by other memory (a sanitizer's, say): literal far "
              "pointers such as (char far *)0xB8000000L cannot reach video memory here; "
              "MK_FP(0xB800, 0) does.\n"
              "MK_FP works; B000 mapped\n");
}

}  // namespace
}  // namespace dos_test
