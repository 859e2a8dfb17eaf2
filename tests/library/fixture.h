// The fixture of the library's tests: a fresh emulated PC on a headless host for every test,
// the global mouse started afresh against it, and readers of the screen and console state.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include <pickwell/classic.h>
#include <pickwell/headless_host.h>

#include "console/machine.h"
#include "tests/support/screen.h"

namespace library_tests {

using testing_support::attr;
using testing_support::attr_at;
using testing_support::char_at;
using testing_support::text_at;

// Everything a menu operation borrows from its caller.
struct ConsoleState {
    text_info info;
    int x, y;
    pickwell::console::CursorShape shape;
    int wscroll;
};

ConsoleState console_state();
// Compares all of two states but the text attribute, which selections do not give back.
void expect_same_apart_from_attribute(const ConsoleState& expected, const ConsoleState& actual);
void expect_same(const ConsoleState& expected, const ConsoleState& actual);

// Checks that the cells from (col, row) on show `text`, every one in `attribute`.
void expect_run(int col, int row, std::string_view text, std::uint8_t attribute);
// Checks the attribute of the cells from column `from` to `to` of `row`.
void expect_attributes(int row, int from, int to, std::uint8_t attribute);

std::vector<pickwell::console::Cell> screen();
// Fills every cell with a character and attribute of its own, so that a misplaced copy shows.
void fill_screen_with_pattern();
// Sets a caller's console state unlike the start-up one: a window, a cursor position inside
// it, a block cursor, an attribute and _wscroll 1.
void set_caller_state();

// The events of several scripts, one after the other.
std::vector<pickwell::console::InputEvent> join(
    std::initializer_list<std::vector<pickwell::console::InputEvent>> parts);

// The cell in driver units, for positions given to the mouse and to getoption(int, int).
constexpr int unit_x(int col) {
    return 8 * (col - 1);
}
constexpr int unit_y(int row) {
    return 8 * (row - 1);
}

// A txmenu that closes itself when a test ends with it open, so that its screen save is freed.
struct test_menu : txmenu {
    using txmenu::txmenu;
    ~test_menu() { close(); }
    test_menu(const test_menu&) = delete;
    test_menu& operator=(const test_menu&) = delete;
};

class MenuTest : public ::testing::Test {
  protected:
    explicit MenuTest(bool with_mouse = true);
    pickwell::console::HeadlessHost& host() { return *host_; }
    void script(const std::vector<pickwell::console::InputEvent>& events) { host().push(events); }
    // Applies events at once, as if they had happened before the program asked.
    static void deliver_now(const std::vector<pickwell::console::InputEvent>& events);

  private:
    pickwell::console::HeadlessHost* host_;
};

class NoMouseTest : public MenuTest {
  protected:
    NoMouseTest() : MenuTest(false) {}
};

}  // namespace library_tests
