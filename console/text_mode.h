// The text modes of the colour adapter, as the video BIOS sets them: 40x25 (modes 0 and 1),
// 80x25 (2 and 3, the start), and 80 columns with the 8x8 font: 50 rows on the VGA's 400 scan
// lines, 43 on the EGA's 350. A change of size reaches everything that follows it: video memory,
// the BIOS data area, the console's window and the mouse driver's virtual screen.
#pragma once

#include <cstdint>
#include <optional>

#include <pickwell/video_memory.h>

namespace pickwell::console {

class Machine;

// INT 10h 00h: BIOS mode 0 to 3 (bit 7 keeps video memory as it is), with the font that fits the
// scan lines selected; false when the mode is refused.
bool set_video_mode(Machine& machine, std::uint8_t mode);
// INT 10h 11h 11h, 12h, 14h: the ROM font of `points` lines (14, 8, 16), the rows recalculated
// from the scan lines; false, changing nothing, when the screen that gives is not one of ours.
bool load_rom_font(Machine& machine, int points);
// INT 10h 12h, BL 30h: the scan lines of text modes (200, 350 or 400), from the next mode set on.
bool select_scan_lines(Machine& machine, int lines);
// The font's height in scan lines.
int font_points(Machine& machine);

// A conio text mode (BW40, C40, BW80, C80, C4350); false, changing nothing, for any other.
bool set_text_mode(Machine& machine, int mode);
// The conio text mode of the screen as it is: C4350 for more than 25 rows, otherwise the BIOS
// mode.
int text_mode_of(Machine& machine);

// Sets everything that follows the screen's size (video memory, the BIOS data area, the
// console's window, the mouse driver's screen) to `size` with a font of `points` lines.
void take_screen_size(Machine& machine, ScreenSize size, int points);

}  // namespace pickwell::console
