// How many cells a character takes on a screen that is not a DOS mode, by one table: Unicode's
// East Asian Width, where Wide (W) and Fullwidth (F) characters take two cells, with the emoji
// that show as pictures by default (Emoji_Presentation) taken as wide too; combining marks
// (general categories Mn and Me), zero-width spaces and joiners, variation selectors and the
// byte order mark take none and stay with the character before them; every other character
// takes one. The ranges are those of Unicode 15 in their main blocks.
#pragma once

namespace pickwell::text {

// 0, 1 or 2.
int char_width(char32_t c);

}  // namespace pickwell::text
