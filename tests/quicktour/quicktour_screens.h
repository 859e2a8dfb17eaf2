// What quicktour shows, as a person reads it off the screen: the introduction, the messages, the
// prompt, and where the menu lies. Shared by the headless and the terminal tests.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quicktour_screens {

inline constexpr int kIntroLeft = 18;  // the introduction's window: columns 18-65, rows 10-20
inline constexpr int kIntroRight = 65;
inline constexpr int kIntroTop = 10;

// The introduction's window rows 1 to 9; the last is the prompt, erased after the first key.
inline constexpr std::array<std::string_view, 9> kIntroduction = {
    "This demo provides a simple demonstration",
    "of the Pickwell C++ menu class.",
    "",
    "Menu options may be selected with highlight",
    "bar by using arrow keys and <ENTER> key, or",
    "by clicking with left mouse button, or by",
    "pressing key corresponding to 'hotkeys'.",
    "",
    "       (Press any key to continue)",
};
inline constexpr int kIntroPromptRow = kIntroTop + 8;

inline constexpr int kMessageRow = 20;
inline constexpr int kMessageColumn = 26;
inline constexpr int kPromptRow = 21;
inline constexpr int kPromptColumn = 25;
inline constexpr std::string_view kPrompt = "(Press any key to continue)";

inline constexpr std::string_view kOptionOne = " Option One was selected.  ";
inline constexpr std::string_view kOptionTwo = " Option Two was selected.  ";
inline constexpr std::string_view kOptionThree = "Option Three was selected.";

// The menu: columns 30-41, rows 10-15; the frame on columns 31 and 40; the items on rows 11-14,
// columns 32-39; the shadow two columns right and one row down.
inline constexpr int kMenuLeft = 30;
inline constexpr int kMenuRight = 41;
inline constexpr int kMenuTop = 10;
inline constexpr int kMenuBottom = 15;
inline constexpr int kFrameLeft = 31;
inline constexpr int kFrameRight = 40;
inline constexpr int kItemLeft = 32;
inline constexpr int kItemRight = 39;
inline constexpr int kFirstItemRow = 11;
inline constexpr std::array<std::string_view, 4> kItems = {"Option 1", "Option 2", "Option 3",
                                                           "Exit    "};
// The column of each item's hotkey letter.
inline constexpr std::array<int, 4> kHotkeyColumns = {39, 39, 39, 32};

// Screen row `row` (80 columns) while the introduction shows, with or without its prompt.
inline std::string introduction_row(int row, bool with_prompt) {
    std::string line(80, ' ');
    const int index = row - kIntroTop;
    if (index < 0 || index >= static_cast<int>(kIntroduction.size())) return line;
    if (row == kIntroPromptRow && !with_prompt) return line;
    line.replace(kIntroLeft - 1, kIntroduction[index].size(), kIntroduction[index]);
    return line;
}

}  // namespace quicktour_screens
