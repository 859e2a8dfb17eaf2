#include "hosts/terminal/cell_glyphs.h"

#include "text/utf8.h"

namespace pickwell::console::terminal {

void append_glyph(std::string& out, const ScreenImage& image, std::size_t index, bool utf8) {
    const Glyph glyph = image.glyphs[index];
    if (glyph == kWideTail) return;
    if (!utf8) {
        const bool wide = index + 1 < image.glyphs.size() && image.glyphs[index + 1] == kWideTail &&
                          (index + 1) % static_cast<std::size_t>(image.width()) != 0;
        out += wide ? "??" : "?";
        return;
    }
    append_glyph_text(out, image.cluster(glyph));
}

void append_glyph_text(std::string& out, std::u32string_view code_points) {
    for (const char32_t c : code_points)
        out += text::printable(c) ? text::utf8_encode(c) : std::string("?");
}

}  // namespace pickwell::console::terminal
