// Converts a Linux console font into the page's font script: the 16 rows of each code page 437
// byte's glyph, as the array PICKWELL_FONT.
//
//   font_js FONT.psf OUT.js NOTE    NOTE becomes the script's first comment line (its licence)
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "hosts/web/psf_font.h"

namespace web = pickwell::console::web;

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: font_js FONT.psf OUT.js NOTE\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<std::uint8_t> psf{std::istreambuf_iterator<char>(in), {}};
    try {
        const web::Cp437Font font = web::cp437_font(psf);
        for (const std::uint8_t b : font.missing)
            std::fprintf(stderr, "font_js: the font has no glyph for byte %u\n", b);
        std::ofstream out(argv[2], std::ios::trunc);
        out << "// " << argv[3] << "\nconst PICKWELL_FONT = new Uint8Array([";
        for (std::size_t i = 0; i < font.rows.size(); ++i)
            out << (i % 16 == 0 ? "\n" : "") << static_cast<int>(font.rows[i]) << ',';
        out << "\n]);\n";
        out.close();
        if (!out) throw web::FontError("cannot write the script");
    } catch (const web::FontError& e) {
        std::fprintf(stderr, "font_js: %s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
