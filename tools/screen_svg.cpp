#include "tools/screen_svg.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "text/cp437.h"
#include "text/utf8.h"

namespace tools {
namespace {

using pickwell::console::Cell;

constexpr std::array<const char*, 16> kPalette{
    "#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa", "#aa5500", "#aaaaaa",
    "#555555", "#5555ff", "#55ff55", "#55ffff", "#ff5555", "#ff55ff", "#ffff55", "#ffffff",
};

// With DejaVu Sans Mono at this size the ascent plus descent fills the cell's height, so the
// vertical strokes of box-drawing glyphs meet those of the rows above and below.
constexpr std::string_view kFont =
    "font-family=\"'DejaVu Sans Mono', Menlo, Consolas, 'Liberation Mono', monospace\" "
    "font-size=\"17\"";
constexpr int kBaseline = 16;
// The screen's cells, row by row, with the pointer drawn in.
struct Screen {
    pickwell::console::ScreenSize size;
    std::vector<Cell> cells;
};

int background(const Cell& cell) {
    return cell.attr >> 4 & 0x07;
}
int foreground(const Cell& cell) {
    return cell.attr & 0x0F;
}

std::span<const Cell> row_of(const Screen& screen, int row) {
    const auto cols = static_cast<std::size_t>(screen.size.cols);
    return std::span<const Cell>(screen.cells).subspan(static_cast<std::size_t>(row) * cols, cols);
}

int most_common_background(const Screen& screen) {
    std::array<int, 8> counts{};
    for (const Cell& cell : screen.cells)
        ++counts[background(cell)];
    return static_cast<int>(std::ranges::max_element(counts) - counts.begin());
}

void append_rect(std::string& out, int col, int row, int cols, int rows, int color) {
    out += "<rect x=\"" + std::to_string(col * kCellWidth) + "\" y=\"" +
           std::to_string(row * kCellHeight) + "\" width=\"" + std::to_string(cols * kCellWidth) +
           "\" height=\"" + std::to_string(rows * kCellHeight) + "\" fill=\"" + kPalette[color] +
           "\"/>\n";
}

// One rectangle under the whole screen in its most common background, then one per run of
// cells on a row that differ from it and from each other.
void append_backgrounds(std::string& out, const Screen& screen) {
    const int base = most_common_background(screen);
    const int cols = screen.size.cols;
    append_rect(out, 0, 0, cols, screen.size.rows, base);
    for (int row = 0; row < screen.size.rows; ++row) {
        const auto cells = row_of(screen, row);
        for (int col = 0; col < cols;) {
            const int color = background(cells[col]);
            int end = col + 1;
            while (end < cols && background(cells[end]) == color)
                ++end;
            if (color != base) append_rect(out, col, row, end - col, 1, color);
            col = end;
        }
    }
}

void append_escaped(std::string& out, char32_t c) {
    switch (c) {
        case U'&':
            out += "&amp;";
            break;
        case U'<':
            out += "&lt;";
            break;
        case U'>':
            out += "&gt;";
            break;
        default:
            out += pickwell::text::utf8_encode(c);
    }
}

// Blanks draw nothing over the background. Everything up to U+0020 counts as blank: XML cannot
// carry control characters, and it would collapse a space.
bool is_blank(char32_t glyph) {
    return glyph <= U' ' || glyph == U'\u00A0';
}

// Glyphs of one foreground colour on a row. Each glyph is a tspan placed at its own cell, so
// glyphs line up whatever the font's advance; renderers that ignore lists of x positions on a
// text element still honour the x of a tspan.
struct TextRun {
    int color = -1;
    std::string glyphs;
};

void flush(std::string& out, TextRun& run, int row) {
    if (!run.glyphs.empty()) {
        out += "<text y=\"" + std::to_string(row * kCellHeight + kBaseline) + "\" fill=\"" +
               kPalette[run.color] + "\">" + run.glyphs + "</text>\n";
    }
    run = TextRun{};
}

void append_texts(std::string& out, const Screen& screen) {
    for (int row = 0; row < screen.size.rows; ++row) {
        const auto cells = row_of(screen, row);
        TextRun run;
        for (int col = 0; col < screen.size.cols; ++col) {
            const char32_t glyph = pickwell::text::cp437_to_unicode(cells[col].ch);
            if (is_blank(glyph)) continue;
            if (foreground(cells[col]) != run.color) {
                flush(out, run, row);
                run.color = foreground(cells[col]);
            }
            run.glyphs += "<tspan x=\"" + std::to_string(col * kCellWidth) + "\">";
            append_escaped(run.glyphs, glyph);
            run.glyphs += "</tspan>";
        }
        flush(out, run, row);
    }
}

}  // namespace

std::string screen_svg(const pickwell::console::VideoMemory& video,
                       std::optional<pickwell::console::CellPosition> pointer) {
    const pickwell::console::ScreenCells cells = video.cells();
    Screen screen{video.size(), std::vector<Cell>(cells.begin(), cells.end())};
    if ((pointer = pickwell::console::drawn_pointer(pointer, video.size()))) {
        Cell& cell =
            screen.cells[static_cast<std::size_t>(pointer->row * video.width() + pointer->col)];
        cell = pickwell::console::pointer_look(cell);
    }
    const std::string width = std::to_string(video.width() * kCellWidth);
    const std::string height = std::to_string(video.height() * kCellHeight);
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" + height +
           "\" viewBox=\"0 0 " + width + " " + height + "\">\n";
    out += "<g shape-rendering=\"crispEdges\">\n";
    append_backgrounds(out, screen);
    out += "</g>\n";
    out += "<g ";
    out += kFont;
    out += ">\n";
    append_texts(out, screen);
    out += "</g>\n</svg>\n";
    return out;
}

}  // namespace tools
