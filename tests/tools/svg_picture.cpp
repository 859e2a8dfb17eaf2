#include "tests/tools/svg_picture.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string_view>

#include "text/utf8.h"
#include "tools/screen_svg.h"

namespace tools_testing {
namespace {

using tools::kCellHeight;
using tools::kCellWidth;

// The characters of the writer's UTF-8; anything but whole, valid characters fails the test.
std::u32string decode_utf8(std::string_view bytes) {
    std::u32string out;
    while (!bytes.empty()) {
        const auto decoded = pickwell::text::utf8_decode(bytes);
        if (decoded.length <= 0) {
            ADD_FAILURE() << "invalid UTF-8 in the picture";
            break;
        }
        out += decoded.value;
        bytes.remove_prefix(static_cast<std::size_t>(decoded.length));
    }
    return out;
}

// The text of an element back to the characters it stands for; a bare '&' fails the test.
std::u32string unescape(const std::string& text) {
    static const std::map<std::string, char> kEntities{
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}};
    std::string raw;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            raw += text[i];
            continue;
        }
        const std::size_t end = text.find(';', i);
        const auto entity = kEntities.find(text.substr(i, end - i + 1));
        if (end == std::string::npos || entity == kEntities.end()) {
            ADD_FAILURE() << "bare & in text: " << text;
            return {};
        }
        raw += entity->second;
        i = end;
    }
    return decode_utf8(raw);
}

// What an SVG from the writer shows in each cell, read back from its rect and text elements:
// the fill of the topmost rectangle covering the cell, and the glyph placed in it with its fill.
}  // namespace

Picture::Picture(const std::string& svg) {
    static const std::regex kRect(
        R"re(<rect x="(\d+)" y="(\d+)" width="(\d+)" height="(\d+)" fill="(#[0-9a-f]{6})"/>)re");
    static const std::regex kText(R"re(<text y="(\d+)" fill="(#[0-9a-f]{6})">(.*?)</text>)re");
    static const std::regex kGlyph(R"re(<tspan x="(\d+)">([^<]*)</tspan>)re");
    for (std::sregex_iterator it(svg.begin(), svg.end(), kRect), end; it != end; ++it) {
        const int x = std::stoi((*it)[1]), y = std::stoi((*it)[2]);
        const int w = std::stoi((*it)[3]), h = std::stoi((*it)[4]);
        for (int row = y / kCellHeight; row < (y + h) / kCellHeight; ++row)
            for (int col = x / kCellWidth; col < (x + w) / kCellWidth; ++col)
                if (Shown* cell = on_screen(col, row)) cell->fill = (*it)[5];
    }
    for (std::sregex_iterator it(svg.begin(), svg.end(), kText), end; it != end; ++it) {
        const int row = std::stoi((*it)[1]) / kCellHeight;
        const std::string fill = (*it)[2], glyphs = (*it)[3];
        for (std::sregex_iterator g(glyphs.begin(), glyphs.end(), kGlyph); g != end; ++g) {
            const int col = std::stoi((*g)[1]) / kCellWidth;
            Shown* cell = on_screen(col, row);
            if (!cell) continue;
            EXPECT_TRUE(cell->glyph.empty()) << "two glyphs in cell " << col << "," << row;
            cell->glyph = unescape((*g)[2]);
            EXPECT_EQ(cell->glyph.size(), 1u) << "cell " << col << "," << row;
            cell->glyph_fill = fill;
        }
    }
}

Picture::Shown* Picture::on_screen(int col, int row) {
    const bool inside = col >= 0 && col < pickwell::console::kDefaultScreenSize.cols && row >= 0 &&
                        row < pickwell::console::kDefaultScreenSize.rows;
    if (!inside) {
        ADD_FAILURE() << "drawn off the screen at cell " << col << "," << row;
        return nullptr;
    }
    return &cells_[index(col, row)];
}

std::string Picture::text(int row, int from, int to) const {
    std::string out;
    for (int col = from; col <= to; ++col) {
        const std::u32string& g = glyph(col, row);
        out += g.empty() ? ' ' : g[0] < 0x80 ? static_cast<char>(g[0]) : '?';
    }
    return out;
}

}  // namespace tools_testing
