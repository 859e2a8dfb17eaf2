#include "console/text_mode.h"

#include <algorithm>

#include <pickwell/console_constants.h>

#include "console/machine.h"

namespace pickwell::console {
namespace {

constexpr std::uint8_t kNormalAttribute = 0x07;
constexpr int kVgaScanLines = 400;
// Bits of the VGA flags byte that select the scan lines of the next text mode: neither 350,
// bit 4 400, bit 7 200.
constexpr std::uint8_t k400Lines = 0x10;
constexpr std::uint8_t k200Lines = 0x80;
constexpr std::uint8_t kLineBits = k400Lines | k200Lines;

bool supported(ScreenSize size) {
    return size == ScreenSize{40, 25} || size == ScreenSize{80, 25} || size == ScreenSize{80, 43} ||
           size == ScreenSize{80, 50};
}

int selected_scan_lines(Machine& machine) {
    const std::uint8_t flags = machine.low_memory().byte(bda::kVideoFlags) & kLineBits;
    if (flags == k400Lines) return kVgaScanLines;
    return flags == k200Lines ? 200 : 350;
}

// The font a text mode starts with on these scan lines: 25 rows.
int default_points(int scan_lines) {
    return scan_lines / 25;
}

}  // namespace

void take_screen_size(Machine& machine, ScreenSize size, int points) {
    constexpr int kPageRounding = 2048;
    LowMemory& low = machine.low_memory();
    low.set_word(bda::kColumns, static_cast<std::uint16_t>(size.cols));
    low.set_byte(bda::kLastRow, static_cast<std::uint8_t>(size.rows - 1));
    const int page = (size.cols * size.rows * 2 + kPageRounding - 1) / kPageRounding;
    // A terminal-sized screen may be larger than the 32 KB that the word can say and that a
    // program's far pointers reach: it says those.
    const auto page_bytes =
        std::min(static_cast<std::size_t>(page * kPageRounding), kVideoMemoryBytes);
    low.set_word(bda::kPageBytes, static_cast<std::uint16_t>(page_bytes));
    low.set_word(bda::kCharacterHeight, static_cast<std::uint16_t>(points));
    machine.video().set_size(size);
    machine.text().fit_window(size);
    machine.mouse_driver().set_screen(size);
}

bool set_video_mode(Machine& machine, std::uint8_t mode) {
    const std::uint8_t number = mode & 0x7F;
    if (number > 3) return false;
    const ScreenSize size{number < 2 ? 40 : 80, 25};
    VideoMemory& video = machine.video();
    machine.set_terminal_screen(false);
    machine.low_memory().set_byte(bda::kVideoMode, number);
    if ((mode & 0x80) == 0) video.fill_all(Cell{' ', kNormalAttribute});
    take_screen_size(machine, size, default_points(selected_scan_lines(machine)));
    video.set_cursor(0, 0);
    video.set_cursor_shape(kNormalCursor);
    return true;
}

bool load_rom_font(Machine& machine, int points) {
    const int lines = selected_scan_lines(machine);
    const ScreenSize size{machine.video().width(), lines / points};
    if (!supported(size) || machine.terminal_screen()) return false;
    take_screen_size(machine, size, points);
    // The BIOS gives the new font its normal cursor (the shapes here count eight lines a cell).
    machine.video().set_cursor_shape(kNormalCursor);
    return true;
}

bool select_scan_lines(Machine& machine, int lines) {
    std::uint8_t bits = 0;
    if (lines == kVgaScanLines)
        bits = k400Lines;
    else if (lines == 200)
        bits = k200Lines;
    else if (lines != 350)
        return false;
    LowMemory& low = machine.low_memory();
    low.set_byte(bda::kVideoFlags,
                 static_cast<std::uint8_t>((low.byte(bda::kVideoFlags) & ~kLineBits) | bits));
    return true;
}

int font_points(Machine& machine) {
    return machine.low_memory().byte(bda::kCharacterHeight);
}

bool set_text_mode(Machine& machine, int mode) {
    if (mode == C4350) {
        set_video_mode(machine, C80);
        return load_rom_font(machine, 8);
    }
    if (mode < BW40 || mode > C80) return false;
    return set_video_mode(machine, static_cast<std::uint8_t>(mode));
}

int text_mode_of(Machine& machine) {
    if (machine.video().height() > 25) return C4350;
    return machine.low_memory().byte(bda::kVideoMode);
}

}  // namespace pickwell::console
