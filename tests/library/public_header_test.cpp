// A program's view of the library: only the public header, with the headless host to type and
// click for the user.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "console/host/headless_host.h"
#include "console/machine.h"
#include "library/txmenu.h"

namespace {

item choices[] = {{" Open file ", 'O', FALSE},
                  {" Save file ", 'S', FALSE},
                  {"-", '-', FALSE},
                  {" Quit ", 'Q', FALSE}};

using Screen = std::array<unsigned char, 80 * 25 * 2>;

Screen whole_screen() {
    Screen cells{};
    gettext(1, 1, 80, 25, cells.data());
    return cells;
}

class PublicHeader : public ::testing::Test {
  protected:
    PublicHeader() {
        auto headless = std::make_unique<console::HeadlessHost>();
        host = headless.get();
        console::install(std::move(headless));
        mouse = Mouse();
        textattr(0x1F);
        for (int line = 0; line < 24; ++line)
            cputs("The quick brown fox jumps over the lazy dog. 0123456789 ");
    }
    console::HeadlessHost* host;
};

TEST_F(PublicHeader, AMenuOverTextLeavesEveryCellAsItWas) {
    const Screen before = whole_screen();
    txmenu file_menu(20, 6, 4, choices, VERT, nullptr);
    file_menu.initialize();

    file_menu.open();
    EXPECT_NE(whole_screen(), before);
    host->push(console::keys::down()).push(console::keys::down()).push(console::keys::enter());
    EXPECT_EQ(file_menu.getoption(), 'Q');
    file_menu.close();
    EXPECT_EQ(whole_screen(), before);

    file_menu.open();
    host->push(console::clicks::at(24, 8));
    EXPECT_EQ(file_menu.getoption(), 'S');
    file_menu.close();
    EXPECT_EQ(whole_screen(), before);
}

}  // namespace
