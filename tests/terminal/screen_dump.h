// What the screen program leaves beside each frame it draws: its video memory and cursor, read
// back through conio, so a test can compare them with what the terminal shows.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

namespace testing_support {

struct ScreenDump {
    static constexpr int kCols = 80;
    static constexpr int kRows = 25;
    std::uint32_t step = 0;  // how many key-driven rounds of changes came before this frame
    std::array<std::uint8_t, kCols * kRows * 2> cells{};  // as gettext gives them: char, attr
    std::uint8_t cursor_col = 1;                          // absolute, 1-based
    std::uint8_t cursor_row = 1;
    std::uint8_t cursor_type = 2;  // the last _setcursortype argument

    std::uint8_t char_at(int col, int row) const { return cells[index(col, row)]; }
    std::uint8_t attr_at(int col, int row) const { return cells[index(col, row) + 1]; }

  private:
    static std::size_t index(int col, int row) {
        return static_cast<std::size_t>(((row - 1) * kCols + (col - 1)) * 2);
    }
};

// Written whole under a temporary name and renamed, so a reader never sees half a dump.
inline void write_screen_dump(const std::string& path, const ScreenDump& dump) {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&dump.step), sizeof dump.step);
        out.write(reinterpret_cast<const char*>(dump.cells.data()), dump.cells.size());
        out.put(static_cast<char>(dump.cursor_col));
        out.put(static_cast<char>(dump.cursor_row));
        out.put(static_cast<char>(dump.cursor_type));
    }
    std::rename(temporary.c_str(), path.c_str());
}

inline std::optional<ScreenDump> read_screen_dump(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    ScreenDump dump;
    in.read(reinterpret_cast<char*>(&dump.step), sizeof dump.step);
    in.read(reinterpret_cast<char*>(dump.cells.data()), dump.cells.size());
    char cursor[3];
    in.read(cursor, sizeof cursor);
    if (!in) return std::nullopt;
    dump.cursor_col = static_cast<std::uint8_t>(cursor[0]);
    dump.cursor_row = static_cast<std::uint8_t>(cursor[1]);
    dump.cursor_type = static_cast<std::uint8_t>(cursor[2]);
    return dump;
}

}  // namespace testing_support
