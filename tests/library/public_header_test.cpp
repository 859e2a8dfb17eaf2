// A program's view of the library: only the public header, with the headless host to type and
// click for the user.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include <pickwell/classic.h>
#include <pickwell/headless_host.h>
#include <pickwell/install_host.h>

#include "console/machine.h"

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
        auto headless = std::make_unique<pickwell::console::HeadlessHost>();
        host = headless.get();
        pickwell::install_host(std::move(headless));
        textattr(0x1F);
        for (int line = 0; line < 24; ++line)
            cputs("The quick brown fox jumps over the lazy dog. 0123456789 ");
    }
    pickwell::console::HeadlessHost* host;
};

TEST_F(PublicHeader, AMenuOverTextLeavesEveryCellAsItWas) {
    const Screen before = whole_screen();
    txmenu file_menu(20, 6, 4, choices, VERT, nullptr);
    file_menu.initialize();

    file_menu.open();
    EXPECT_NE(whole_screen(), before);
    host->push(pickwell::console::keys::down())
        .push(pickwell::console::keys::down())
        .push(pickwell::console::keys::enter());
    EXPECT_EQ(file_menu.getoption(), 'Q');
    file_menu.close();
    EXPECT_EQ(whole_screen(), before);

    file_menu.open();
    host->push(pickwell::console::clicks::at(24, 8));
    EXPECT_EQ(file_menu.getoption(), 'S');
    file_menu.close();
    EXPECT_EQ(whole_screen(), before);
}

}  // namespace
