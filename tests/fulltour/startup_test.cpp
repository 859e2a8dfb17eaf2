// The start of fulltour (the blue screen, the opening box, the bar, the captions and the sample
// menu) and its end through Exit to DOS.
#include <gtest/gtest.h>

#include <algorithm>

#include <pickwell/classic.h>

#include "tests/fulltour/fulltour_session.h"

namespace {

using namespace fulltour_testing;

// The opening box: frame 14..66 x 4..20, inner window 16..64 x 5..19.
void expect_opening_box() {
    EXPECT_EQ(char_at(14, 4), 201);
    EXPECT_EQ(char_at(66, 4), 187);
    EXPECT_EQ(char_at(14, 20), 200);
    EXPECT_EQ(char_at(66, 20), 188);
    // No title: the top edge is unbroken.
    EXPECT_EQ(text_at(4, 15, 65), std::string(51, '\xCD'));
    EXPECT_EQ(text_at(20, 27, 53), " Press any key to continue ");
    EXPECT_EQ(char_at(26, 20), 205);
    EXPECT_EQ(char_at(54, 20), 205);
    EXPECT_EQ(attr_at(27, 20), attr(15, 3));
    for (int row = 5; row <= 19; ++row)
        EXPECT_EQ(char_at(14, row), 186) << row;

    EXPECT_EQ(text_at(5, 16, 64), std::string(49, ' '));
    EXPECT_EQ(text_at(6, 16, 64), "This is a demonstration program for the Pickwell ");
    EXPECT_EQ(text_at(11, 16, 36), "         in Pickwell.");
    EXPECT_EQ(text_at(12, 16, 64), std::string(49, ' '));
    // The 49-column line fills its row; the next text starts on the following one.
    EXPECT_EQ(text_at(13, 16, 64), "Activate top menu bar by pressing <ALT> key or by");
    EXPECT_EQ(text_at(14, 16, 63), "left click of mouse on the menu. Once activated,");
    EXPECT_EQ(text_at(18, 16, 27), "<ENTER> key.");
    EXPECT_EQ(attr_at(16, 6), attr(0, 3));

    // The shadow: black blanks right of and below the box, offset by two columns and one row.
    for (int row = 5; row <= 21; ++row)
        for (int col : {67, 68})
            EXPECT_EQ(cell_at(col, row), (pickwell::console::Cell{' ', 0x07}));
    EXPECT_EQ(attr_at(16, 21) >> 4, 0);
    EXPECT_EQ(attr_at(67, 4) >> 4, kScreenBack);
    EXPECT_EQ(attr_at(15, 21) >> 4, kScreenBack);
}

// The screen of the main loop: the bar, the two captions and the sample menu.
void expect_main_screen() {
    EXPECT_EQ(text_at(1, 1, 22), " Options  Exit  Help  ");
    EXPECT_EQ(attr_at(2, 1), attr(4, kMenuBack));  // hotkey letters
    EXPECT_EQ(attr_at(3, 1), attr(0, kMenuBack));
    EXPECT_TRUE(bar_without_highlight());
    EXPECT_EQ(text_at(15, 16, 40), "This menu is a sample. \xC4\x10");
    EXPECT_EQ(text_at(16, 16, 32), "It is not active.");
    EXPECT_EQ(attr_at(16, 15), attr(15, kScreenBack));
    EXPECT_EQ(char_at(42, 13), 218);
    EXPECT_EQ(text_at(14, 43, 56), " First option ");
    EXPECT_EQ(char_at(58, 19), 217);
    EXPECT_EQ(attr_at(60, 14), 0x08);  // the sample menu's shadow
    EXPECT_EQ(attr_at(70, 10), attr(7, kScreenBack));
}

TEST(FulltourStart, OpeningBoxWaitsForAKeyAndIgnoresClicks) {
    const auto outcome = testing_support::run_program(&fulltour::main, [](HeadlessHost& host) {
        host.checkpoint(expect_opening_box);
        host.push(clicks::at(30, 10));
        host.push(clicks::at(30, 10, 1));
        host.checkpoint([] {
            expect_opening_box();
            EXPECT_EQ(stack_depth(), 0);
        });
        dismiss_opening_box(host);
        host.checkpoint([] {
            expect_main_screen();
            EXPECT_EQ(stack_depth(), 1);
            EXPECT_EQ(innermost(), &fulltour::topmenubar);
            EXPECT_EQ(getvect(9), &fulltour::newhandler);
            EXPECT_EQ(fulltour::topactive, 0);
        });
        exit_to_dos(host);
    });
    EXPECT_TRUE(outcome.exited_with(0)) << testing_support::describe(outcome);
}

TEST(FulltourStart, ExitToDosRestoresConsoleAndKeyboardVector) {
    run_session(
        [](HeadlessHost& host) {
            host.checkpoint([] {
                EXPECT_FALSE(fulltour::exitmenu.isopened());
                EXPECT_EQ(fulltour::done, 0);
            });
        },
        []() -> int {
            const interrupt_handler bios = getvect(9);
            const int status = fulltour::main();
            EXPECT_EQ(fulltour::done, 1);
            EXPECT_EQ(getvect(9), bios);
            const auto cells = pickwell::console::machine().video().cells();
            EXPECT_TRUE(
                std::all_of(cells.begin(), cells.end(), [](const pickwell::console::Cell& cell) {
                    return cell == pickwell::console::Cell{' ', 0x07};
                }));
            EXPECT_EQ(pickwell::console::machine().video().cursor_shape(),
                      pickwell::console::kNormalCursor);
            EXPECT_FALSE(pickwell::console::machine().mouse_driver().pointer_shown());
            return status;
        });
}

TEST(FulltourStart, CaptionsSurviveAPullDownOverThem) {
    run_session([](HeadlessHost& host) {
        host.push(clicks::at(kOptions.first + 1, 1));
        host.push(keys::text("C"));
        host.push(keys::text("T"));  // COLORmenu covers part of the first caption
        host.checkpoint([] { EXPECT_NE(text_at(15, 16, 40), "This menu is a sample. \xC4\x10"); });
        // Three pull-downs, then the bar's highlight.
        for (int i = 0; i < 4; ++i)
            host.push(keys::esc());
        host.checkpoint([] {
            EXPECT_EQ(stack_depth(), 1);
            expect_main_screen();
        });
    });
}

}  // namespace
