#include "hosts/terminal/last_screen.h"

namespace pickwell::console::terminal {
namespace {

bool blank(std::uint8_t ch) {
    return ch == ' ' || ch == 0;
}

// One past the last cell of the row that is not blank; 0 for a blank row.
int row_end(const VideoMemory& video, int row) {
    int end = video.width();
    while (end > 0 && blank(video.at(end - 1, row).ch))
        --end;
    return end;
}

}  // namespace

void last_screen_text(const Frame& frame, const GlyphTable& glyphs, std::string& text) {
    text.clear();
    int first = 0;
    int end = frame.video.height();
    while (first < end && row_end(frame.video, first) == 0)
        ++first;
    while (end > first && row_end(frame.video, end - 1) == 0)
        --end;
    for (int row = first; row < end; ++row) {
        for (int col = 0, cols = row_end(frame.video, row); col < cols; ++col)
            text += glyphs[frame.video.at(col, row).ch];
        text += "\r\n";
    }
}

}  // namespace pickwell::console::terminal
