#include "console/text_console.h"

#include <cstring>

#include <pickwell/host.h>

namespace pickwell::console {
namespace {

constexpr std::uint8_t kNormalAttribute = 0x07;

bool on_screen(const VideoMemory& video, int left, int top, int right, int bottom) {
    return left >= 1 && top >= 1 && right <= video.width() && bottom <= video.height() &&
           left <= right && top <= bottom;
}

unsigned char byte(int value) {
    return static_cast<unsigned char>(value);
}

}  // namespace

void TextConsole::window(int left, int top, int right, int bottom) {
    if (!on_screen(video_, left, top, right, bottom)) return;
    left_ = left, top_ = top, right_ = right, bottom_ = bottom;
    gotoxy(1, 1);
}

void TextConsole::gotoxy(int x, int y) {
    if (x < 1 || y < 1 || x > width() || y > height()) return;
    video_.set_cursor(left_ + x - 2, top_ + y - 2);
}

void TextConsole::textcolor(int color) {
    attribute_ = static_cast<std::uint8_t>((attribute_ & 0x70) | (color & 0x8F));
}

void TextConsole::textbackground(int color) {
    attribute_ = static_cast<std::uint8_t>((attribute_ & 0x8F) | ((color & 0x07) << 4));
}

text_info TextConsole::info() const {
    return text_info{
        byte(left_),      byte(top_), byte(right_),          byte(bottom_),        attribute_,
        kNormalAttribute, 0,          byte(video_.height()), byte(video_.width()), byte(wherex()),
        byte(wherey())};
}

void TextConsole::clrscr() {
    for (int row = top_; row <= bottom_; ++row)
        video_.fill_row(row - 1, left_ - 1, right_ - 1, blank());
    gotoxy(1, 1);
}

void TextConsole::clreol() {
    video_.fill_row(video_.cursor_row(), video_.cursor_col(), right_ - 1, blank());
}

void TextConsole::insline() {
    const int row = video_.cursor_row() + 1;
    if (row < bottom_) movetext(left_, row, right_, bottom_ - 1, left_, row + 1);
    video_.fill_row(row - 1, left_ - 1, right_ - 1, blank());
}

void TextConsole::delline() {
    const int row = video_.cursor_row() + 1;
    if (row < bottom_) movetext(left_, row + 1, right_, bottom_, left_, row);
    video_.fill_row(bottom_ - 1, left_ - 1, right_ - 1, blank());
}

void TextConsole::reset() {
    attribute_ = kNormalAttribute;
    window(1, 1, video_.width(), video_.height());
    clrscr();
}

void TextConsole::fit_window(ScreenSize size) {
    left_ = 1, top_ = 1, right_ = size.cols, bottom_ = size.rows;
}

void TextConsole::line_feed() {
    if (wherey() < height()) {
        video_.set_cursor(video_.cursor_col(), video_.cursor_row() + 1);
        return;
    }
    movetext(left_, top_ + 1, right_, bottom_, left_, top_);
    video_.fill_row(bottom_ - 1, left_ - 1, right_ - 1, blank());
}

void TextConsole::putch(std::uint8_t c, RightEdge edge) {
    switch (c) {
        case '\r':
            gotoxy(1, wherey());
            return;
        case '\n':
            line_feed();
            return;
        case '\b':
            if (wherex() > 1) gotoxy(wherex() - 1, wherey());
            return;
        case '\a':
            host_.beep();
            return;
        default:
            break;
    }
    video_.set(video_.cursor_col(), video_.cursor_row(), Cell{c, attribute_});
    if (wherex() < width()) {
        gotoxy(wherex() + 1, wherey());
        return;
    }
    gotoxy(1, wherey());
    if (edge == RightEdge::wrap) line_feed();
}

void TextConsole::put_dos_text(std::uint8_t c) {
    switch (c) {
        case '\n':
            putch('\r', RightEdge::wrap);
            putch('\n', RightEdge::wrap);
            return;
        case '\t':
            do {
                putch(' ', RightEdge::wrap);
            } while ((wherex() - 1) % kDosTabWidth != 0);
            return;
        default:
            putch(c, RightEdge::wrap);
    }
}

int TextConsole::gettext(int left, int top, int right, int bottom, void* destination) const {
    if (!on_screen(video_, left, top, right, bottom)) return 0;
    auto* out = static_cast<std::uint8_t*>(destination);
    for (int row = top; row <= bottom; ++row) {
        for (int col = left; col <= right; ++col) {
            const Cell& cell = video_.at(col - 1, row - 1);
            *out++ = cell.ch;
            *out++ = cell.attr;
        }
    }
    return 1;
}

int TextConsole::puttext(int left, int top, int right, int bottom, const void* source) {
    if (!on_screen(video_, left, top, right, bottom)) return 0;
    const auto* in = static_cast<const std::uint8_t*>(source);
    for (int row = top; row <= bottom; ++row) {
        for (int col = left; col <= right; ++col, in += 2)
            video_.set(col - 1, row - 1, Cell{in[0], in[1]});
    }
    return 1;
}

int TextConsole::movetext(int left, int top, int right, int bottom, int destleft, int desttop) {
    if (!on_screen(video_, left, top, right, bottom)) return 0;
    // The source is on the screen, so its extent is small; the destination is tested against
    // the room that leaves, which no caller's coordinates can overflow.
    if (destleft < 1 || desttop < 1 || destleft > video_.width() - (right - left) ||
        desttop > video_.height() - (bottom - top))
        return 0;
    // Moving down copies the bottom row first, so that an overlapping source is read before it
    // is overwritten; within a row VideoMemory::copy_row takes care of the order.
    const bool downwards = desttop > top;
    for (int i = 0; i <= bottom - top; ++i) {
        const int offset = downwards ? bottom - top - i : i;
        video_.copy_row(top + offset - 1, left - 1, right - 1, desttop + offset - 1, destleft - 1);
    }
    return 1;
}

void TextConsole::set_cursor_type(int type) {
    switch (type) {
        case 0:
            video_.set_cursor_shape(kHiddenCursor);
            break;
        case 1:
            video_.set_cursor_shape(kSolidCursor);
            break;
        case 2:
            video_.set_cursor_shape(kNormalCursor);
            break;
        default:
            break;
    }
}

}  // namespace pickwell::console
