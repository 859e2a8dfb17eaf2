// A program for the terminal host's end-to-end tests. It uses nothing but conio: every 'n' typed
// paints a round of random changes (seeded by its first argument) with every kind of console
// write, and before each frame it writes its video memory to the file named by its second
// argument. Other keys end it in different ways: 'q' returns from main, 'x' calls exit(3) from
// deep inside, 't' throws an exception nobody catches.
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <string>

#include <pickwell/classic.h>

#include "tests/terminal/screen_dump.h"

namespace {

using testing_support::ScreenDump;

class Painter {
  public:
    explicit Painter(unsigned seed) : random_(seed) {}

    void paint_round() {
        for (int n = 1 + below(12); n > 0; --n)
            paint_one();
        window(1, 1, ScreenDump::kCols, ScreenDump::kRows);
        cursor_type_ = below(3);
        _setcursortype(cursor_type_);
        gotoxy(1 + below(ScreenDump::kCols), 1 + below(ScreenDump::kRows));
    }

    int cursor_type() const { return cursor_type_; }

  private:
    int below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
    int byte() { return below(256); }

    // A rectangle inside the screen: left, top, right, bottom.
    struct Rect {
        int left, top, right, bottom;
    };
    Rect rect(int max_width, int max_height) {
        const int width = 1 + below(max_width);
        const int height = 1 + below(max_height);
        const int left = 1 + below(ScreenDump::kCols - width + 1);
        const int top = 1 + below(ScreenDump::kRows - height + 1);
        return {left, top, left + width - 1, top + height - 1};
    }

    void paint_one() {
        switch (below(5)) {
            case 0: {  // any byte in any attribute, the control range and blink included
                const Rect r = rect(20, 6);
                std::string cells;
                for (int i = (r.right - r.left + 1) * (r.bottom - r.top + 1); i > 0; --i) {
                    cells += static_cast<char>(byte());
                    cells += static_cast<char>(byte());
                }
                puttext(r.left, r.top, r.right, r.bottom, cells.data());
                break;
            }
            case 1: {  // text that may wrap and scroll the whole screen
                window(1, 1, ScreenDump::kCols, ScreenDump::kRows);
                _wscroll = below(2);
                textattr(byte());
                gotoxy(1 + below(ScreenDump::kCols), 1 + below(ScreenDump::kRows));
                std::string text;
                for (int i = 1 + below(40); i > 0; --i)
                    text += static_cast<char>(32 + below(224));
                cputs(text.c_str());
                _wscroll = 1;
                break;
            }
            case 2: {  // a cleared window
                const Rect r = rect(40, 12);
                window(r.left, r.top, r.right, r.bottom);
                textattr(byte());
                clrscr();
                break;
            }
            case 3: {  // a window scrolled up by a line feed on its bottom row
                const Rect r = rect(60, 20);
                window(r.left, r.top, r.right, r.bottom);
                gotoxy(1, r.bottom - r.top + 1);
                cputs("\r\n");
                break;
            }
            default: {  // a block moved elsewhere
                const Rect r = rect(30, 10);
                const int width = r.right - r.left + 1;
                const int height = r.bottom - r.top + 1;
                movetext(r.left, r.top, r.right, r.bottom, 1 + below(ScreenDump::kCols - width + 1),
                         1 + below(ScreenDump::kRows - height + 1));
                break;
            }
        }
    }

    std::mt19937 random_;
    int cursor_type_ = 2;
};

void dump_screen(const std::string& path, std::uint32_t step, int cursor_type) {
    ScreenDump dump;
    dump.step = step;
    gettext(1, 1, ScreenDump::kCols, ScreenDump::kRows, dump.cells.data());
    text_info info;
    gettextinfo(&info);
    dump.cursor_col = static_cast<std::uint8_t>(info.winleft + info.curx - 1);
    dump.cursor_row = static_cast<std::uint8_t>(info.wintop + info.cury - 1);
    dump.cursor_type = static_cast<std::uint8_t>(cursor_type);
    testing_support::write_screen_dump(path, dump);
}

[[noreturn]] void leave_from_inside() {
    std::exit(3);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const std::string dump_path = argv[2];
    Painter painter(static_cast<unsigned>(std::stoul(argv[1])));
    std::uint32_t step = 0;
    painter.paint_round();
    dump_screen(dump_path, step, painter.cursor_type());
    while (true) {
        switch (getch()) {
            case 'n':
                painter.paint_round();
                dump_screen(dump_path, ++step, painter.cursor_type());
                break;
            case 'q':
                return 0;
            case 'x':
                leave_from_inside();
            case 't':
                throw std::runtime_error("the screen program gives up");
            default:
                break;
        }
    }
}
