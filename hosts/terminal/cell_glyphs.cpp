#include "hosts/terminal/cell_glyphs.h"

#include "text/utf8.h"

namespace pickwell::console::terminal {
namespace {

bool control(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000);
}

}  // namespace

void append_glyph(std::string& out, const ScreenImage& image, std::size_t index, bool utf8) {
    const Glyph glyph = image.glyphs[index];
    if (glyph == kWideTail) return;
    if (!utf8) {
        const bool wide = index + 1 < image.glyphs.size() && image.glyphs[index + 1] == kWideTail &&
                          (index + 1) % static_cast<std::size_t>(image.width()) != 0;
        out += wide ? "??" : "?";
        return;
    }
    const std::u32string& cluster = image.cluster(glyph);
    for (const char32_t c : cluster)
        out += control(c) ? std::string("?") : text::utf8_encode(c);
}

}  // namespace pickwell::console::terminal
