// The rules of the console's text output: the window, the attribute, the cursor inside the
// window, writing with wrap and scroll, and copying rectangles of cells.
#pragma once

#include <cstdint>

#include <pickwell/text_info.h>
#include <pickwell/video_memory.h>

namespace pickwell::console {

// DOS's text output puts a tab's blanks up to the next multiple of this many columns.
inline constexpr int kDosTabWidth = 8;

class Host;

// What writing past the window's right edge does: wrap to the next row (scrolling the window
// when that row is below it), or return to column 1 of the same row.
enum class RightEdge { wrap, same_row };

class TextConsole {
  public:
    TextConsole(VideoMemory& video, Host& host) : video_(video), host_(host) {}

    void window(int left, int top, int right, int bottom);
    void gotoxy(int x, int y);
    int wherex() const { return video_.cursor_col() + 1 - left_ + 1; }
    int wherey() const { return video_.cursor_row() + 1 - top_ + 1; }
    void textcolor(int color);
    void textbackground(int color);
    void textattr(int attribute) { attribute_ = static_cast<std::uint8_t>(attribute); }
    // Everything but the mode (currmode 0), which the video BIOS keeps.
    text_info info() const;
    void clrscr();
    void clreol();
    // A blank row in at the cursor's row, the rows below moving down; or that row out, the rows
    // below moving up and a blank row in at the bottom. Rows outside the window stay.
    void insline();
    void delline();
    // The whole screen as the window, the start attribute, the screen cleared.
    void reset();
    // The whole screen of a new size as the window, as the console finds it at start.
    void fit_window(ScreenSize size);
    // The text mode before textmode() last changed it, which LASTMODE goes back to.
    int last_mode() const { return last_mode_; }
    void set_last_mode(int mode) { last_mode_ = mode; }
    void putch(std::uint8_t c, RightEdge edge);
    // One byte of DOS text output: as putch with wrapping, but '\n' is CR LF and a tab moves to
    // the next column that is a multiple of eight, writing blanks.
    void put_dos_text(std::uint8_t c);
    int gettext(int left, int top, int right, int bottom, void* destination) const;
    int puttext(int left, int top, int right, int bottom, const void* source);
    int movetext(int left, int top, int right, int bottom, int destleft, int desttop);
    void set_cursor_type(int type);

  private:
    int width() const { return right_ - left_ + 1; }
    int height() const { return bottom_ - top_ + 1; }
    void line_feed();
    Cell blank() const { return Cell{' ', attribute_}; }

    VideoMemory& video_;
    Host& host_;
    // The window, absolute and 1-based.
    int left_ = 1, top_ = 1, right_ = kDefaultScreenSize.cols, bottom_ = kDefaultScreenSize.rows;
    std::uint8_t attribute_ = 0x07;
    int last_mode_ = 3;  // C80
};

}  // namespace pickwell::console
