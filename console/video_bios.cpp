// INT 10h: the video BIOS's text-mode functions on the screen of the text mode, page 0.
#include <algorithm>
#include <array>

#include "console/bios_services.h"
#include "console/machine.h"
#include "console/text_mode.h"

namespace pickwell::console {
namespace {

struct Rectangle {
    int left, top, right, bottom;  // 0-based, inclusive
};

// The rectangle of CH, CL (top-left) and DH, DL (bottom-right), cut to the screen.
Rectangle scroll_rectangle(const VideoMemory& video, const REGS& in) {
    return Rectangle{in.h.cl, in.h.ch, std::min<int>(in.h.dl, video.width() - 1),
                     std::min<int>(in.h.dh, video.height() - 1)};
}

// AH 06h (up) and 07h (down): AL rows (0 or more than the rectangle has: all of it), the rows
// that come in blank in attribute BH.
void scroll(VideoMemory& video, const REGS& in, bool up) {
    const Rectangle r = scroll_rectangle(video, in);
    if (r.left > r.right || r.top > r.bottom) return;
    const int height = r.bottom - r.top + 1;
    const int lines = in.h.al == 0 || in.h.al > height ? height : in.h.al;
    for (int i = 0; i < height - lines; ++i) {
        const int dst = up ? r.top + i : r.bottom - i;
        const int src = up ? dst + lines : dst - lines;
        video.copy_row(src, r.left, r.right, dst, r.left);
    }
    for (int i = 0; i < lines; ++i)
        video.fill_row(up ? r.bottom - i : r.top + i, r.left, r.right, Cell{' ', in.h.bh});
}

// AH 09h and 0Ah: AL written CX times from the cursor on (to the end of the screen at most),
// with attribute BL or keeping each cell's; the cursor stays.
void write_repeated(VideoMemory& video, const REGS& in, bool with_attribute) {
    const int width = video.width();
    int index = video.cursor_row() * width + video.cursor_col();
    for (unsigned n = in.x.cx; n > 0 && index < width * video.height(); --n, ++index) {
        const int col = index % width, row = index / width;
        const std::uint8_t attr = with_attribute ? in.h.bl : video.at(col, row).attr;
        video.set(col, row, Cell{in.h.al, attr});
    }
}

// AH 11h: the ROM fonts that set the rows (AL 11h 8x14, 12h 8x8, 14h 8x16), and AL 30h, the
// font's height in CX and the last row in DL.
void character_generator(Machine& machine, const REGS& in, REGS& out) {
    switch (in.h.al) {
        case 0x11:
            load_rom_font(machine, 14);
            break;
        case 0x12:
            load_rom_font(machine, 8);
            break;
        case 0x14:
            load_rom_font(machine, 16);
            break;
        case 0x30:
            out.x.cx = static_cast<std::uint16_t>(font_points(machine));
            out.h.dl = static_cast<std::uint8_t>(machine.video().height() - 1);
            break;
        default:
            break;
    }
}

// AH 12h: BL 10h, the adapter's information (colour, 256 KB, the VGA's switches); BL 30h, the
// scan lines of the next text mode (AL 0: 200, 1: 350, 2: 400), AL 12h when taken.
void alternate_select(Machine& machine, const REGS& in, REGS& out) {
    constexpr std::array<int, 3> kScanLines{200, 350, 400};
    if (in.h.bl == 0x10) {
        out.h.bh = 0;
        out.h.bl = 3;
        out.h.ch = 0;
        out.h.cl = 9;
    } else if (in.h.bl == 0x30 && in.h.al < kScanLines.size()) {
        if (select_scan_lines(machine, kScanLines[in.h.al])) out.h.al = 0x12;
    }
}

}  // namespace

void teletype(Machine& machine, std::uint8_t c) {
    VideoMemory& video = machine.video();
    int col = video.cursor_col(), row = video.cursor_row();
    switch (c) {
        case '\a':
            machine.host().beep();
            return;
        case '\b':
            col = std::max(col - 1, 0);
            break;
        case '\r':
            col = 0;
            break;
        case '\n':
            ++row;
            break;
        default:
            video.set(col, row, Cell{c, video.at(col, row).attr});
            if (++col == video.width()) col = 0, ++row;
            break;
    }
    if (row == video.height()) {
        // The new bottom row takes the attribute of the cell the cursor was on.
        REGS up{};
        up.h.al = 1;
        up.h.bh = video.at(video.cursor_col(), video.cursor_row()).attr;
        up.h.dh = static_cast<std::uint8_t>(video.height() - 1);
        up.h.dl = static_cast<std::uint8_t>(video.width() - 1);
        scroll(video, up, true);
        row = video.height() - 1;
    }
    video.set_cursor(col, row);
}

void video_bios(Machine& machine, const REGS& in, REGS& out) {
    VideoMemory& video = machine.video();
    switch (in.h.ah) {
        case 0x00:  // modes 0 to 3; any other is refused and changes nothing
            set_video_mode(machine, in.h.al);
            break;
        case 0x01:  // set cursor shape
            video.set_cursor_shape(CursorShape{in.h.ch, in.h.cl});
            break;
        case 0x02:  // set cursor position (page 0 only; off the screen: refused)
            if (in.h.bh == 0 && in.h.dh < video.height() && in.h.dl < video.width())
                video.set_cursor(in.h.dl, in.h.dh);
            break;
        case 0x03:  // read cursor position and shape (one display page: page 0)
            out.h.ch = video.cursor_shape().start;
            out.h.cl = video.cursor_shape().end;
            out.h.dh = static_cast<std::uint8_t>(video.cursor_row());
            out.h.dl = static_cast<std::uint8_t>(video.cursor_col());
            break;
        case 0x06:
        case 0x07:
            scroll(video, in, in.h.ah == 0x06);
            break;
        case 0x08: {  // read the character and attribute at the cursor
            const Cell& cell = video.at(video.cursor_col(), video.cursor_row());
            out.h.al = cell.ch;
            out.h.ah = cell.attr;
            break;
        }
        case 0x09:
        case 0x0A:
            write_repeated(video, in, in.h.ah == 0x09);
            break;
        case 0x0E:
            teletype(machine, in.h.al);
            break;
        case 0x0F:  // current mode, columns, page
            out.h.al = machine.low_memory().byte(bda::kVideoMode);
            out.h.ah = static_cast<std::uint8_t>(video.width());
            out.h.bh = 0;
            break;
        case 0x11:
            character_generator(machine, in, out);
            break;
        case 0x12:
            alternate_select(machine, in, out);
            break;
        default:
            break;
    }
}

}  // namespace pickwell::console
