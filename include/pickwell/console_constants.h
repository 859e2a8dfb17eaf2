/* The names that programs give the console's colours, text modes and cursor shapes. Valid C and
   C++, for the DOS-era headers of C programs too. */
#ifndef PICKWELL_CONSOLE_CONSTANTS_H
#define PICKWELL_CONSOLE_CONSTANTS_H

#ifdef __cplusplus
namespace pickwell {
#endif

/* Colour numbers for textcolor and textbackground (the background takes 0 to 7). */
enum COLORS {
    BLACK,
    BLUE,
    GREEN,
    CYAN,
    RED,
    MAGENTA,
    BROWN,
    LIGHTGRAY,
    DARKGRAY,
    LIGHTBLUE,
    LIGHTGREEN,
    LIGHTCYAN,
    LIGHTRED,
    LIGHTMAGENTA,
    YELLOW,
    WHITE
};

/* Added to a text colour: the text blinks. */
enum { BLINK = 128 };

/* Modes for textmode: 40x25, 80x25, and C4350 for 80x50 (43 rows on 350 scan lines). MONO, the
   monochrome adapter's, is refused. */
enum text_modes { LASTMODE = -1, BW40 = 0, C40 = 1, BW80 = 2, C80 = 3, MONO = 7, C4350 = 64 };

/* Cursor shapes for _setcursortype. */
enum { _NOCURSOR = 0, _SOLIDCURSOR = 1, _NORMALCURSOR = 2 };

#ifdef __cplusplus
}  // namespace pickwell
#endif

#endif
