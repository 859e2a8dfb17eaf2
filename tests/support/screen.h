// Reading the emulated screen in tests: text and attributes at 1-based columns and rows.
#pragma once

#include <cstdint>
#include <string>

#include "console/machine.h"

namespace testing_support {

inline const pickwell::console::Cell& cell_at(int col, int row) {
    return pickwell::console::machine().video().at(col - 1, row - 1);
}

inline std::uint8_t attr_at(int col, int row) {
    return cell_at(col, row).attr;
}
inline std::uint8_t char_at(int col, int row) {
    return cell_at(col, row).ch;
}

// The characters of row `row` from column `from` to column `to`, inclusive.
inline std::string text_at(int row, int from = 1,
                           int to = pickwell::console::kDefaultScreenSize.cols) {
    std::string text;
    for (int col = from; col <= to; ++col)
        text += static_cast<char>(char_at(col, row));
    return text;
}

// The attribute byte for a foreground on a background.
constexpr std::uint8_t attr(int foreground, int background) {
    return static_cast<std::uint8_t>(background << 4 | foreground);
}

}  // namespace testing_support
