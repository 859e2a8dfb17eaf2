// The characters beyond code page 437 that a frame shows (VideoMemory::glyph_at), as the page is
// sent them beside the cells, so that it draws them with its own font.
#pragma once

#include <cstdint>
#include <vector>

#include <pickwell/video_memory.h>

namespace pickwell::console::web {

// Sets `words` to one entry for each cell of the screen that shows such a character, in cell
// order: the cell's index times two, plus one when the character is wide (the next cell is its
// right half); the number of its code points; those code points, each that is not printable
// (text::printable) as '?'. Empty while no cell shows one, as on every DOS mode's screen.
void page_glyphs(const VideoMemory& video, std::vector<std::uint32_t>& words);

}  // namespace pickwell::console::web
