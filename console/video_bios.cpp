// INT 10h: the video BIOS's text-mode functions on the 80x25 screen, page 0.
#include <algorithm>

#include "console/bios_services.h"
#include "console/machine.h"

namespace pickwell::console {
namespace {

constexpr std::uint8_t kNormalAttribute = 0x07;

struct Rectangle {
    int left, top, right, bottom;  // 0-based, inclusive
};

// The rectangle of CH, CL (top-left) and DH, DL (bottom-right), cut to the screen.
Rectangle scroll_rectangle(const REGS& in) {
    return Rectangle{in.h.cl, in.h.ch, std::min<int>(in.h.dl, kScreenWidth - 1),
                     std::min<int>(in.h.dh, kScreenHeight - 1)};
}

// AH 06h (up) and 07h (down): AL rows (0 or more than the rectangle has: all of it), the rows
// that come in blank in attribute BH.
void scroll(VideoMemory& video, const REGS& in, bool up) {
    const Rectangle r = scroll_rectangle(in);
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
    int index = video.cursor_row() * kScreenWidth + video.cursor_col();
    for (unsigned n = in.x.cx; n > 0 && index < kScreenWidth * kScreenHeight; --n, ++index) {
        const int col = index % kScreenWidth, row = index / kScreenWidth;
        const std::uint8_t attr = with_attribute ? in.h.bl : video.at(col, row).attr;
        video.set(col, row, Cell{in.h.al, attr});
    }
}

// AH 00h: text modes 2 and 3 (80x25, grey or colour) are this screen: the screen is cleared
// (unless AL bit 7 is set) and the cursor goes home with its normal shape. Any other mode is
// refused and changes nothing.
void set_mode(Machine& machine, const REGS& in) {
    const std::uint8_t mode = in.h.al & 0x7F;
    if (mode != 2 && mode != 3) return;
    VideoMemory& video = machine.video();
    machine.low_memory().set_byte(bda::kVideoMode, mode);
    if ((in.h.al & 0x80) == 0) {
        for (int row = 0; row < kScreenHeight; ++row)
            video.fill_row(row, 0, kScreenWidth - 1, Cell{' ', kNormalAttribute});
    }
    video.set_cursor(0, 0);
    video.set_cursor_shape(kNormalCursor);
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
            if (++col == kScreenWidth) col = 0, ++row;
            break;
    }
    if (row == kScreenHeight) {
        // The new bottom row takes the attribute of the cell the cursor was on.
        REGS up{};
        up.h.al = 1;
        up.h.bh = video.at(video.cursor_col(), video.cursor_row()).attr;
        up.h.dh = kScreenHeight - 1;
        up.h.dl = kScreenWidth - 1;
        scroll(video, up, true);
        row = kScreenHeight - 1;
    }
    video.set_cursor(col, row);
}

void video_bios(Machine& machine, const REGS& in, REGS& out) {
    VideoMemory& video = machine.video();
    switch (in.h.ah) {
        case 0x00:
            set_mode(machine, in);
            break;
        case 0x01:  // set cursor shape
            video.set_cursor_shape(CursorShape{in.h.ch, in.h.cl});
            break;
        case 0x02:  // set cursor position (page 0 only; off the screen: refused)
            if (in.h.bh == 0 && in.h.dh < kScreenHeight && in.h.dl < kScreenWidth)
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
            out.h.ah = kScreenWidth;
            out.h.bh = 0;
            break;
        default:
            break;
    }
}

}  // namespace pickwell::console
