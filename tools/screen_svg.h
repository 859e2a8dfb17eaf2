// Pictures of the emulated screen: the cells of the text mode's screen as an SVG image, each cell's
// background in its VGA colour and its character as the code page 437 glyph in a monospace font.
#pragma once

#include <optional>
#include <string>

#include <pickwell/host.h>
#include <pickwell/video_memory.h>

namespace tools {

// Size of one cell in SVG user units.
inline constexpr int kCellWidth = 10;
inline constexpr int kCellHeight = 20;

// The whole screen as a standalone SVG document. The cell at `pointer`, when given, is drawn
// the way the mouse driver shows its text pointer: with the attribute's colour bits inverted.
// A pointer off the screen is not drawn. Blinking characters are shown steady.
std::string screen_svg(const pickwell::console::VideoMemory& video,
                       std::optional<pickwell::console::CellPosition> pointer = std::nullopt);

}  // namespace tools
