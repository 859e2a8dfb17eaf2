#include "hosts/terminal/last_screen.h"

#include <string_view>

#include "hosts/terminal/cell_glyphs.h"
#include "text/utf8.h"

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

// The character of a glyph and as many of its marks as fit in `room` bytes of UTF-8.
std::u32string_view within(std::u32string_view code_points, std::size_t room) {
    std::size_t n = 0;
    for (std::size_t bytes = 0; n < code_points.size(); ++n) {
        bytes += text::printable(code_points[n]) ? text::utf8_encode(code_points[n]).size() : 1;
        if (n > 0 && bytes > room) break;
    }
    return code_points.substr(0, n);
}

void append_cell(std::string& text, const VideoMemory& video, int col, int row,
                 const GlyphTable& glyphs) {
    const Glyph glyph = video.glyph_at(col, row);
    if (glyph == kNoGlyph || !glyphs.utf8()) {
        text += glyphs[video.at(col, row).ch];
        return;
    }
    if (glyph == kWideTail) return;
    const bool wide = col + 1 < video.width() && video.glyph_at(col + 1, row) == kWideTail;
    append_glyph_text(text, within(video.cluster(glyph), (wide ? 2 : 1) * kLastScreenCellBytes));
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
            append_cell(text, frame.video, col, row, glyphs);
        text += "\r\n";
    }
}

}  // namespace pickwell::console::terminal
