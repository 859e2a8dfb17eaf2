/*
 * Flattens the characters of a frame that need the page's own font into one run of words, in a
 * single pass over the cells; each entry carries its length, so a reader can step to the next.
 */
#include "hosts/web/page_glyphs.h"

#include "text/utf8.h"

namespace pickwell::console::web {

void page_glyphs(const VideoMemory& video, std::vector<std::uint32_t>& words) {
    words.clear();
    const Glyph* glyphs = video.glyphs();
    if (glyphs == nullptr) return;
    const auto width = static_cast<std::size_t>(video.width());
    const std::size_t cells = width * static_cast<std::size_t>(video.height());
    for (std::size_t i = 0; i < cells; ++i) {
        const Glyph glyph = glyphs[i];
        if (glyph == kNoGlyph || glyph == kWideTail) continue;
        // The modulo keeps a cell in the last column from taking the next row's first cell for its
        // tail, or reading past the end. At width 80, cell 5 with its tail in cell 6 gives 11,
        // cell 79 gives 158.
        const bool wide = (i + 1) % width != 0 && glyphs[i + 1] == kWideTail;
        const std::u32string code_points = video.cluster(glyph);
        words.push_back(static_cast<std::uint32_t>(2 * i + (wide ? 1 : 0)));
        words.push_back(static_cast<std::uint32_t>(code_points.size()));
        for (const char32_t c : code_points)
            words.push_back(text::printable(c) ? c : U'?');
    }
}

}  // namespace pickwell::console::web
