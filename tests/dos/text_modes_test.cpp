// The text modes: 40x25, 80x25, 80x43 and 80x50 set through textmode, INT 10h 00h and the ROM
// fonts of INT 10h 11h, and everything that follows the screen's size: video memory, the BIOS
// data area, gettextinfo, the window, scrolling and the mouse driver's range.
#include <gtest/gtest.h>

#include <string>

#include <pickwell/conio.h>
#include <pickwell/dos.h>
#include <pickwell/headless_host.h>

#include "tests/dos/dos_fixture.h"
#include "tests/support/screen.h"

namespace dos_test {
namespace {

using console_test::interrupt;
using console_test::regs;
using pickwell::console::ScreenSize;
using testing_support::text_at;

// What a program can see of the screen's size, every way it can look.
struct SeenSize {
    int info_cols, info_rows, currmode;
    int bda_cols, bda_last_row, bda_page_bytes;
    int bios_cols;
    int mouse_max_x, mouse_max_y;
};

SeenSize seen_size() {
    text_info info{};
    pickwell::gettextinfo(&info);
    SeenSize seen{};
    seen.info_cols = info.screenwidth;
    seen.info_rows = info.screenheight;
    seen.currmode = info.currmode;
    seen.bda_cols = pickwell::peek(0x40, 0x4A);
    seen.bda_last_row = pickwell::peekb(0x40, 0x84);
    seen.bda_page_bytes = pickwell::peek(0x40, 0x4C);
    seen.bios_cols = interrupt(0x10, regs(0x0F00)).h.ah;
    // The mouse put past the far corner lands on the range's end.
    interrupt(0x33, regs(0x0004, 0, 0x7FFF, 0x7FFF));
    const REGS at = interrupt(0x33, regs(0x0003));
    seen.mouse_max_x = at.x.cx;
    seen.mouse_max_y = at.x.dx;
    return seen;
}

void expect_size(const SeenSize& seen, ScreenSize size, int currmode, int page_bytes) {
    EXPECT_EQ(seen.info_cols, size.cols);
    EXPECT_EQ(seen.info_rows, size.rows);
    EXPECT_EQ(seen.currmode, currmode);
    EXPECT_EQ(seen.bda_cols, size.cols);
    EXPECT_EQ(seen.bda_last_row, size.rows - 1);
    EXPECT_EQ(seen.bda_page_bytes, page_bytes);
    EXPECT_EQ(seen.bios_cols, size.cols);
    EXPECT_EQ(seen.mouse_max_x, 8 * size.cols - 1);
    EXPECT_EQ(seen.mouse_max_y, 8 * size.rows - 1);
    EXPECT_EQ(pickwell::console::screen().size(), size);
}

struct ModeCase {
    const char* name;
    void (*set)();
    ScreenSize size;
    int currmode;
    int page_bytes;
};

class TextModeTest : public DosTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(TextModeTest, EverythingFollowsTheSizeAndLastmodeGoesBack) {
    const ModeCase& c = GetParam();
    pickwell::cputs("before");
    c.set();
    expect_size(seen_size(), c.size, c.currmode, c.page_bytes);
    EXPECT_EQ(text_at(1, 1, 6), "      ") << "a mode set clears the screen";
    text_info info{};
    pickwell::gettextinfo(&info);
    EXPECT_EQ(info.winright, c.size.cols);
    EXPECT_EQ(info.winbottom, c.size.rows);

    pickwell::textmode(pickwell::LASTMODE);
    expect_size(seen_size(), {80, 25}, pickwell::C80, 0x1000);
}

void textmode_c4350() {
    pickwell::textmode(pickwell::C4350);
}
void textmode_c40() {
    pickwell::textmode(pickwell::C40);
}
void textmode_bw40() {
    pickwell::textmode(pickwell::BW40);
}
void bios_mode_1() {
    interrupt(0x10, regs(0x0001));
}
void bios_font_8x8() {
    interrupt(0x10, regs(0x0003));
    interrupt(0x10, regs(0x1112));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, TextModeTest,
    ::testing::Values(
        ModeCase{"textmode_C4350", &textmode_c4350, {80, 50}, pickwell::C4350, 0x2000},
        ModeCase{"textmode_C40", &textmode_c40, {40, 25}, pickwell::C40, 0x0800},
        ModeCase{"textmode_BW40", &textmode_bw40, {40, 25}, pickwell::BW40, 0x0800},
        ModeCase{"int10_mode_1", &bios_mode_1, {40, 25}, pickwell::C40, 0x0800},
        ModeCase{"int10_font_8x8", &bios_font_8x8, {80, 50}, pickwell::C4350, 0x2000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DosTest, TheEgasScanLinesGive43RowsWithThe8x8Font) {
    EXPECT_EQ(interrupt(0x10, regs(0x1201, 0x0030)).h.al, 0x12);
    interrupt(0x10, regs(0x0003));
    interrupt(0x10, regs(0x1112));
    expect_size(seen_size(), {80, 43}, pickwell::C4350, 0x2000);
    const REGS font = interrupt(0x10, regs(0x1130));
    EXPECT_EQ(font.x.cx, 8);
    EXPECT_EQ(font.h.dl, 42);
    // The 8x14 font gives 25 rows on these lines again.
    interrupt(0x10, regs(0x1111));
    expect_size(seen_size(), {80, 25}, 3, 0x1000);
    interrupt(0x10, regs(0x1202, 0x0030));  // back to the VGA's 400 lines for the next mode
    interrupt(0x10, regs(0x0003));
    EXPECT_EQ(interrupt(0x10, regs(0x1130)).x.cx, 16);
}

TEST_F(DosTest, FontsThatGiveNoScreenOfOursAreRefused) {
    interrupt(0x10, regs(0x0001));
    interrupt(0x10, regs(0x1112));  // 40x50
    expect_size(seen_size(), {40, 25}, pickwell::C40, 0x0800);
    interrupt(0x10, regs(0x0003));
    interrupt(0x10, regs(0x1111));  // 8x14 on 400 lines: 28 rows
    expect_size(seen_size(), {80, 25}, pickwell::C80, 0x1000);
}

TEST_F(DosTest, On80x50WritingScrollsAtTheFiftiethRowAndTheWindowReachesIt) {
    pickwell::textmode(pickwell::C4350);
    pickwell::gotoxy(1, 50);
    pickwell::cputs("last");
    EXPECT_EQ(pickwell::wherey(), 50);
    pickwell::cputs("\r\nnext");
    EXPECT_EQ(text_at(49, 1, 4), "last");
    EXPECT_EQ(text_at(50, 1, 4), "next");
    pickwell::window(1, 45, 80, 50);
    text_info info{};
    pickwell::gettextinfo(&info);
    EXPECT_EQ(info.wintop, 45);
    EXPECT_EQ(info.winbottom, 50);
    pickwell::window(1, 45, 80, 51);  // off the screen: ignored
    pickwell::gettextinfo(&info);
    EXPECT_EQ(info.winbottom, 50);
    // INT 10h 06h scrolls the rows that are there.
    interrupt(0x10, regs(0x0601, 0x0700, 0x0000, 0x314F));
    EXPECT_EQ(text_at(48, 1, 4), "last");
    EXPECT_EQ(text_at(50, 1, 4), "    ");
    // The teletype scrolls at the bottom too.
    interrupt(0x10, regs(0x0200, 0, 0, 0x3100));
    interrupt(0x10, regs(0x0E0A));
    EXPECT_EQ(text_at(47, 1, 4), "last");
    EXPECT_EQ(interrupt(0x10, regs(0x0300)).h.dh, 49);
}

TEST_F(DosTest, VideoMemoryHoldsThe32KbAndTheScreenIsItsFirstCells) {
    auto* video = static_cast<unsigned char*>(pickwell::MK_FP(0xB800, 0));
    ASSERT_NE(video, nullptr);
    EXPECT_NE(pickwell::MK_FP(0xB800, 0x7FFF), nullptr);
    EXPECT_EQ(pickwell::MK_FP(0xB800, 0x8000), nullptr);
    // Beyond the 80x25 cells: memory, not the screen; 80x50 shows it once a mode leaves it.
    const int last_cell = (49 * 80 + 79) * 2;
    pickwell::textmode(pickwell::C4350);
    video[last_cell] = 'Z';
    video[last_cell + 1] = 0x1E;
    pickwell::kbhit();
    EXPECT_EQ(testing_support::char_at(80, 50), 'Z');
    EXPECT_EQ(testing_support::attr_at(80, 50), 0x1E);
    interrupt(0x10, regs(0x0003));
    video[last_cell] = 'Q';
    EXPECT_EQ(pickwell::peekb(0xB800, static_cast<unsigned>(last_cell)), 'Q');
    interrupt(0x10, regs(0x1112));
    EXPECT_EQ(testing_support::char_at(80, 50), 'Q') << "a font load keeps the memory";
}

TEST_F(DosTest, TheMouseIsCentredAndBoundOnTheScreenOfTheMode) {
    pickwell::textmode(pickwell::C4350);
    interrupt(0x33, regs(0x0000));
    const REGS centre = interrupt(0x33, regs(0x0003));
    EXPECT_EQ(centre.x.cx, 320);
    EXPECT_EQ(centre.x.dx, 200);
    interrupt(0x33, regs(0x0008, 0, 0, 0x7FFF));  // a range past the screen is cut to it
    interrupt(0x33, regs(0x0004, 0, 0, 1000));
    EXPECT_EQ(interrupt(0x33, regs(0x0003)).x.dx, 399);
    pickwell::textmode(pickwell::C40);
    interrupt(0x33, regs(0x0004, 0, 1000, 1000));
    const REGS corner = interrupt(0x33, regs(0x0003));
    EXPECT_EQ(corner.x.cx, 319);
    EXPECT_EQ(corner.x.dx, 199);
}

TEST(HeadlessHostModes, TheMachineStartsInTheHostsMode) {
    pickwell::console::install(
        std::make_unique<pickwell::console::HeadlessHost>(true, pickwell::C4350));
    EXPECT_EQ(pickwell::console::screen().size(), (ScreenSize{80, 50}));
    text_info info{};
    pickwell::gettextinfo(&info);
    EXPECT_EQ(info.winbottom, 50);
    EXPECT_EQ(info.currmode, pickwell::C4350);
    pickwell::console::install(
        std::make_unique<pickwell::console::HeadlessHost>(true, pickwell::C40));
    EXPECT_EQ(pickwell::console::screen().size(), (ScreenSize{40, 25}));
    pickwell::console::install(std::make_unique<pickwell::console::HeadlessHost>());
    EXPECT_EQ(pickwell::console::screen().size(), (ScreenSize{80, 25}));
}

}  // namespace
}  // namespace dos_test
