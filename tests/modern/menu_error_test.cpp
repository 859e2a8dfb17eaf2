#include <pickwell/menu_bar.h>
#include <pickwell/menu_error.h>
#include <pickwell/popup_menu.h>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "tests/library/fixture.h"

namespace {

using pickwell::Cell;
using pickwell::Color;
using pickwell::MenuError;
using pickwell::MenuItem;
using pickwell::MenuProblem;
using pickwell::MenuStyle;

struct ErrorCase {
    const char* name;
    std::function<void()> build;
    MenuProblem problem;
    const char* says;  // a part of the message
};

MenuStyle light_bar() {
    MenuStyle style;
    style.colors.bar = Color::light_green;
    return style;
}

MenuStyle wide_margin() {
    MenuStyle style;
    style.margin = 3;
    return style;
}

class MenuErrors : public library_tests::MenuTest, public testing::WithParamInterface<ErrorCase> {};

TEST_P(MenuErrors, SayWhy) {
    const ErrorCase& c = GetParam();
    try {
        c.build();
        ADD_FAILURE() << "no error";
    } catch (const MenuError& e) {
        EXPECT_EQ(e.problem(), c.problem);
        EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuErrors,
    testing::Values(
        ErrorCase{"no_items",
                  [] {
                      pickwell::PopupMenu({10, 5}, {});
                  },
                  MenuProblem::no_items, "no items"},
        ErrorCase{"only_dividers",
                  [] {
                      pickwell::PopupMenu({10, 5}, {MenuItem::divider()});
                  },
                  MenuProblem::no_items, "no items"},
        ErrorCase{"right_edge",
                  [] {
                      pickwell::PopupMenu({70, 5}, {{"Apple"}, {"Banana"}});
                  },
                  MenuProblem::off_screen, "columns 70-83"},
        ErrorCase{"bottom_edge",
                  [] {
                      pickwell::PopupMenu({10, 22}, {{"Apple"}, {"Banana"}});
                  },
                  MenuProblem::off_screen, "rows 22-26"},
        ErrorCase{"light_bar",
                  [] {
                      pickwell::PopupMenu({10, 5}, {{"Apple"}}, light_bar());
                  },
                  MenuProblem::light_background, "bar colour"},
        ErrorCase{"corner_at_int_max",
                  [] {
                      pickwell::PopupMenu({INT_MAX, INT_MAX}, {{"Apple"}});
                  },
                  MenuProblem::off_screen, "column 2147483647, row 2147483647"},
        ErrorCase{"corner_at_int_min",
                  [] {
                      pickwell::PopupMenu({INT_MIN, 3}, {{"Apple"}});
                  },
                  MenuProblem::off_screen, "column -2147483648, row 3"},
        ErrorCase{"corner_left_of_the_screen",
                  [] {
                      pickwell::PopupMenu({0, 3}, {{"Apple"}});
                  },
                  MenuProblem::off_screen, "column 0, row 3"},
        ErrorCase{"hotkey_not_in_text",
                  [] {
                      pickwell::PopupMenu({10, 5}, {{"Open", 'Q'}});
                  },
                  MenuProblem::hotkey_not_shown, "'Q' of item \"Open\""},
        ErrorCase{"title_hotkey_not_in_title",
                  [] {
                      pickwell::MenuBar({{"File", U'x', {{"Open"}}}});
                  },
                  MenuProblem::hotkey_not_shown, "does not occur in its text"},
        ErrorCase{"margin",
                  [] {
                      pickwell::PopupMenu({10, 5}, {{"Apple"}}, wide_margin());
                  },
                  MenuProblem::bad_margin, "0, 1 or 2"},
        ErrorCase{"no_letter",
                  [] {
                      pickwell::PopupMenu({10, 5}, {{"..."}});
                  },
                  MenuProblem::no_hotkey, "\"...\""},
        ErrorCase{"hotkey_outside_code_page",
                  [] {
                      pickwell::PopupMenu({10, 5}, {{"Euro", U'€'}});
                  },
                  MenuProblem::hotkey_not_shown, "\"Euro\""},
        ErrorCase{"hotkey_is_divider_mark",
                  [] {
                      pickwell::PopupMenu({10, 5}, {{"Minus", '-'}});
                  },
                  MenuProblem::hotkey_not_shown, "\"Minus\""},
        ErrorCase{"duplicate_in_other_case",
                  [] {
                      pickwell::PopupMenu({10, 5}, {{"Apple"}, {"apricot"}});
                  },
                  MenuProblem::duplicate_hotkey, "\"apricot\""},
        ErrorCase{"submenu_checked_too",
                  [] {
                      pickwell::PopupMenu({10, 5}, {{"Fruit", 0, {}, true, {{"Fig"}, {"fig"}}}});
                  },
                  MenuProblem::duplicate_hotkey, "submenu of \"Fruit\""},
        ErrorCase{"bar_too_wide",
                  [] {
                      pickwell::MenuBar(
                          {{std::string(70, 'A'), 0, {{"x"}}}, {"Beyond the edge", 0, {{"y"}}}});
                  },
                  MenuProblem::off_screen, "menu bar"},
        ErrorCase{"pulldown_checked",
                  [] {
                      pickwell::MenuBar({{"File", 0, {}}});
                  },
                  MenuProblem::no_items, "pull-down \"File\""}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

}  // namespace
