// The rest of the console library: formatted output and input, line input with and without
// echo, inserting and deleting rows in the window, the intensity of the text colour, the text
// mode and what gettextinfo reports.
#include <gtest/gtest.h>

#include <string>

#include <pickwell/conio.h>

#include "tests/dos/dos_fixture.h"
#include "tests/support/screen.h"

namespace dos_test {
namespace {

namespace keys = console_test::keys;
using testing_support::attr_at;
using testing_support::text_at;

class ConioLibraryTest : public DosTest {
  protected:
    static void label_rows(int rows) {
        for (int row = 1; row <= rows; ++row) {
            pickwell::gotoxy(1, row);
            pickwell::cprintf("row%d", row);
        }
    }
};

TEST_F(ConioLibraryTest, CprintfFormatsThroughPutchWithoutTranslatingNewlines) {
    EXPECT_EQ(pickwell::cprintf("%s=%03d\n%c", "n", 7, '!'), 7);
    EXPECT_EQ(text_at(1, 1, 5), "n=007");
    EXPECT_EQ(text_at(2, 6, 6), "!");  // "\n" went down a row, not to column 1
}

TEST_F(ConioLibraryTest, CgetsStopsAtEnterOrWhenFullAndBackspaceEdits) {
    host().push(keys::text("ab\bcd\r")).push(keys::text("vwxyz"));
    char buffer[2 + 5] = {5};
    EXPECT_STREQ(pickwell::cgets(buffer), "acd");
    EXPECT_EQ(buffer[1], 3);
    EXPECT_EQ(text_at(1, 1, 4), "acd ");
    EXPECT_STREQ(pickwell::cgets(buffer), "vwxy");  // room for four and the zero
    EXPECT_EQ(pickwell::getch(), 'z');
}

TEST_F(ConioLibraryTest, CscanfConvertsTheEchoedLine) {
    host().push(keys::text("42 abc\r")).push(keys::text("\r"));
    int number = 0;
    char word[8] = {};
    EXPECT_EQ(pickwell::cscanf("%d %7s", &number, word), 2);
    EXPECT_EQ(number, 42);
    EXPECT_STREQ(word, "abc");
    EXPECT_EQ(text_at(1, 1, 6), "42 abc");
    EXPECT_EQ(pickwell::cscanf("%d", &number), -1);  // an empty line
}

TEST_F(ConioLibraryTest, GetcheEchoesCharactersButNotKeysWithout) {
    host().push(keys::text("q")).push(keys::up());
    EXPECT_EQ(pickwell::getche(), 'q');
    EXPECT_EQ(pickwell::getche(), 0);
    EXPECT_EQ(pickwell::getche(), 0x48);
    EXPECT_EQ(text_at(1, 1, 3), "q  ");
}

TEST_F(ConioLibraryTest, GetpassShowsThePromptButNotTheEightCharactersItKeeps) {
    host().push(keys::text("secretword\r"));
    EXPECT_STREQ(pickwell::getpass("Password: "), "secretwo");
    EXPECT_EQ(text_at(1, 1, 12), "Password:   ");
    EXPECT_EQ(pickwell::wherey(), 2);
}

TEST_F(ConioLibraryTest, InslineAndDellineMoveTheRowsOfTheWindowOnly) {
    label_rows(5);
    pickwell::window(1, 2, 80, 4);
    pickwell::textattr(0x1F);
    pickwell::gotoxy(3, 1);
    pickwell::insline();
    pickwell::window(1, 1, 80, 25);
    EXPECT_EQ(text_at(2, 1, 4), "    ");
    EXPECT_EQ(attr_at(1, 2), 0x1F);
    EXPECT_EQ(text_at(3, 1, 4), "row2");
    EXPECT_EQ(text_at(4, 1, 4), "row3");  // row 4 fell out of the window
    EXPECT_EQ(text_at(5, 1, 4), "row5");
    pickwell::window(1, 2, 80, 4);
    pickwell::gotoxy(1, 1);
    pickwell::delline();
    pickwell::window(1, 1, 80, 25);
    EXPECT_EQ(text_at(2, 1, 4), "row2");
    EXPECT_EQ(text_at(3, 1, 4), "row3");
    EXPECT_EQ(text_at(4, 1, 4), "    ");
    EXPECT_EQ(text_at(5, 1, 4), "row5");
}

TEST_F(ConioLibraryTest, HighLowAndNormalVideo) {
    pickwell::textattr(0x12);
    pickwell::highvideo();
    EXPECT_EQ(pickwell::putch('a'), 'a');
    pickwell::lowvideo();
    pickwell::putch('b');
    pickwell::normvideo();
    pickwell::putch('c');
    EXPECT_EQ(attr_at(1, 1), 0x1A);
    EXPECT_EQ(attr_at(2, 1), 0x12);
    EXPECT_EQ(attr_at(3, 1), 0x07);
}

TEST_F(ConioLibraryTest, TextmodeResetsForTheColourModesAndRefusesOthers) {
    label_rows(3);
    pickwell::window(5, 5, 20, 10);
    pickwell::textattr(0x4E);
    for (const int refused : {static_cast<int>(pickwell::MONO), 4, 63, 65}) {
        pickwell::textmode(refused);
        EXPECT_EQ(text_at(1, 1, 4), "row1") << refused;
    }
    pickwell::textmode(pickwell::C80);
    text_info info{};
    pickwell::gettextinfo(&info);
    EXPECT_EQ(text_at(1, 1, 4), "    ");
    EXPECT_EQ(info.winleft, 1);
    EXPECT_EQ(info.winbottom, 25);
    EXPECT_EQ(info.attribute, 0x07);
    EXPECT_EQ(info.currmode, pickwell::C80);
    pickwell::textmode(pickwell::BW80);
    pickwell::gettextinfo(&info);
    EXPECT_EQ(info.currmode, pickwell::BW80);
    pickwell::textmode(pickwell::LASTMODE);
    pickwell::gettextinfo(&info);
    EXPECT_EQ(info.currmode, pickwell::C80);
}

TEST_F(ConioLibraryTest, GettextinfoReportsEveryField) {
    pickwell::window(3, 4, 40, 20);
    pickwell::textattr(0x5A);
    pickwell::gotoxy(7, 2);
    text_info info{};
    pickwell::gettextinfo(&info);
    EXPECT_EQ(info.winleft, 3);
    EXPECT_EQ(info.wintop, 4);
    EXPECT_EQ(info.winright, 40);
    EXPECT_EQ(info.winbottom, 20);
    EXPECT_EQ(info.attribute, 0x5A);
    EXPECT_EQ(info.normattr, 0x07);
    EXPECT_EQ(info.currmode, pickwell::C80);
    EXPECT_EQ(info.screenheight, 25);
    EXPECT_EQ(info.screenwidth, 80);
    EXPECT_EQ(info.curx, 7);
    EXPECT_EQ(info.cury, 2);
}

}  // namespace
}  // namespace dos_test
