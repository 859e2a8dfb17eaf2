#include "tests/library/fixture.h"

#include <memory>

#include <pickwell/install_host.h>

namespace library_tests {

ConsoleState console_state() {
    ConsoleState state{};
    gettextinfo(&state.info);
    state.x = wherex();
    state.y = wherey();
    state.shape = pickwell::console::machine().video().cursor_shape();
    state.wscroll = _wscroll;
    return state;
}

void expect_same_apart_from_attribute(const ConsoleState& expected, const ConsoleState& actual) {
    EXPECT_EQ(expected.info.winleft, actual.info.winleft);
    EXPECT_EQ(expected.info.wintop, actual.info.wintop);
    EXPECT_EQ(expected.info.winright, actual.info.winright);
    EXPECT_EQ(expected.info.winbottom, actual.info.winbottom);
    EXPECT_EQ(expected.x, actual.x);
    EXPECT_EQ(expected.y, actual.y);
    EXPECT_EQ(expected.shape, actual.shape);
    EXPECT_EQ(expected.wscroll, actual.wscroll);
}

void expect_same(const ConsoleState& expected, const ConsoleState& actual) {
    expect_same_apart_from_attribute(expected, actual);
    EXPECT_EQ(expected.info.attribute, actual.info.attribute);
}

void expect_run(int col, int row, std::string_view text, std::uint8_t attribute) {
    for (std::size_t k = 0; k < text.size(); ++k) {
        const int c = col + static_cast<int>(k);
        EXPECT_EQ(char_at(c, row), static_cast<std::uint8_t>(text[k]))
            << "column " << c << ", row " << row;
        EXPECT_EQ(attr_at(c, row), attribute) << "column " << c << ", row " << row;
    }
}

void expect_attributes(int row, int from, int to, std::uint8_t attribute) {
    for (int c = from; c <= to; ++c)
        EXPECT_EQ(attr_at(c, row), attribute) << "column " << c << ", row " << row;
}

std::vector<pickwell::console::Cell> screen() {
    const auto cells = pickwell::console::machine().video().cells();
    return {cells.begin(), cells.end()};
}

void fill_screen_with_pattern() {
    std::vector<unsigned char> cells;
    for (int row = 0; row < pickwell::console::kDefaultScreenSize.rows; ++row) {
        for (int col = 0; col < pickwell::console::kDefaultScreenSize.cols; ++col) {
            cells.push_back(static_cast<unsigned char>('!' + (col + 3 * row) % 90));
            cells.push_back(static_cast<unsigned char>(col * 7 + row * 13 + 1));
        }
    }
    puttext(1, 1, pickwell::console::kDefaultScreenSize.cols,
            pickwell::console::kDefaultScreenSize.rows, cells.data());
}

void set_caller_state() {
    window(5, 4, 70, 20);
    gotoxy(7, 3);
    textattr(0x1E);
    _setcursortype(1);
    _wscroll = 1;
}

std::vector<pickwell::console::InputEvent> join(
    std::initializer_list<std::vector<pickwell::console::InputEvent>> parts) {
    std::vector<pickwell::console::InputEvent> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

MenuTest::MenuTest(bool with_mouse) {
    auto host = std::make_unique<pickwell::console::HeadlessHost>(with_mouse);
    host_ = host.get();
    pickwell::install_host(std::move(host));
}

void MenuTest::deliver_now(const std::vector<pickwell::console::InputEvent>& events) {
    for (const pickwell::console::InputEvent& event : events)
        pickwell::console::machine().deliver(event);
}

}  // namespace library_tests
