/** @file
    The console functions of <conio.h> (in namespace pickwell), each declared here once; the
    header that includes this table defines what an entry becomes (see
    <pickwell/functions/as_cxx.h>). Coordinates are 1-based; cursor positions are relative to the
    current window, rectangles given to gettext, puttext and movetext are absolute. Valid C and
    C++; no include guard, on purpose. */

/** 1 (the start value): writing past the window's right edge wraps to the next row, scrolling the
    window when that row is below it. 0: the cursor returns to column 1 of the same row. */
PICKWELL_VARIABLE(int, _wscroll)
/** Whether console output goes straight to video memory or through the BIOS: both give the same
    cells here; kept for programs that set it. */
PICKWELL_VARIABLE(int, directvideo)

/** Makes the rectangle from (left, top) to (right, bottom) the current window and puts the
    cursor in its top left corner; a rectangle not on the screen is ignored. */
PICKWELL_FUNCTION(void, window, (int left, int top, int right, int bottom),
                  (left, top, right, bottom))
/** Moves the cursor to column `x`, row `y` of the current window; a place outside it is
    ignored. */
PICKWELL_FUNCTION(void, gotoxy, (int x, int y), (x, y))
/** The cursor's column in the current window. */
PICKWELL_FUNCTION(int, wherex, (void), ())
/** The cursor's row in the current window. */
PICKWELL_FUNCTION(int, wherey, (void), ())
/** Sets the text colour (0-15, plus BLINK) of the current attribute. */
PICKWELL_FUNCTION(void, textcolor, (int color), (color))
/** Sets the background colour (0-7) of the current attribute. */
PICKWELL_FUNCTION(void, textbackground, (int color), (color))
/** Sets the whole current attribute: background x 16 + text colour, bit 7 blink. */
PICKWELL_FUNCTION(void, textattr, (int attribute), (attribute))
/** Sets the high-intensity bit of the text colour. */
PICKWELL_FUNCTION(void, highvideo, (void), ())
/** Clears the high-intensity bit of the text colour. */
PICKWELL_FUNCTION(void, lowvideo, (void), ())
/** Gives back the attribute that the console had at the start. */
PICKWELL_FUNCTION(void, normvideo, (void), ())
/** BW40 and C40 (40x25), BW80 and C80 (80x25), C4350 (80x50, the 8x8 font) and LASTMODE (the
    mode before the last change) set the screen's size and reset the window, the attribute and
    the screen; any other mode (MONO) leaves everything as it is. */
PICKWELL_FUNCTION(void, textmode, (int mode), (mode))
/** Fills `info` with the window, the attributes, the mode, the screen's size and the cursor. */
PICKWELL_FUNCTION(void, gettextinfo, (struct text_info * info), (info))
/** Fills the current window with blanks in the current attribute; the cursor goes to (1, 1). */
PICKWELL_FUNCTION(void, clrscr, (void), ())
/** Blanks the cursor's row of the window from the cursor to the window's right edge. */
PICKWELL_FUNCTION(void, clreol, (void), ())
/** Puts a blank row in the current attribute at the cursor's row of the window, the rows below
    moving down (the bottom one is lost). */
PICKWELL_FUNCTION(void, insline, (void), ())
/** Takes the cursor's row out of the window, the rows below moving up (see insline). */
PICKWELL_FUNCTION(void, delline, (void), ())
/** Writes a string at the cursor in the current attribute ("\r", "\n", bell and backspace
    act); returns its last character. */
PICKWELL_FUNCTION(int, cputs, (const char* text), (text))
/** Writes one character as cputs does; returns it. */
PICKWELL_FUNCTION(int, putch, (int c), (c))
/** Formatted output through putch: "\n" moves down a row and "\r" to column 1, as cputs does.
    Returns the number of characters written. */
PICKWELL_FORMATTED(int, cprintf, printf, vcprintf)
/** cprintf with the arguments as a va_list. */
PICKWELL_FUNCTION(int, vcprintf, (const char* format, va_list args), (format, args))
/** Copies the cells of a screen rectangle, character then attribute, row by row, into
    `destination`; returns 1, or 0 (copying nothing) for a rectangle not on the screen. The C
    library has a gettext of its own (message catalogues), with other parameters. */
PICKWELL_RENAMED_IN_C(int, gettext, (int left, int top, int right, int bottom, void* destination),
                      (left, top, right, bottom, destination))
/** Writes cells laid out as gettext gives them into a screen rectangle; returns 1, or 0. */
PICKWELL_FUNCTION(int, puttext, (int left, int top, int right, int bottom, const void* source),
                  (left, top, right, bottom, source))
/** Copies a screen rectangle so that its top left corner lands on (destleft, desttop); the two
    may overlap. Returns 1, or 0 when either is not on the screen. */
PICKWELL_FUNCTION(int, movetext,
                  (int left, int top, int right, int bottom, int destleft, int desttop),
                  (left, top, right, bottom, destleft, desttop))
/** 0 hides the cursor, 1 makes it a solid block, 2 the normal underline. */
PICKWELL_FUNCTION(void, _setcursortype, (int type), (type))

/** Whether a key is waiting (the byte pushed back by ungetch included); does not take it. */
PICKWELL_FUNCTION(int, kbhit, (void), ())
/** Takes the next key's character, waiting for one; a key without a character (an arrow, a
    function key, ALT with a key) gives 0 and then its scan code. */
PICKWELL_FUNCTION(int, getch, (void), ())
/** getch with the character echoed through putch (keys without a character are not echoed). */
PICKWELL_FUNCTION(int, getche, (void), ())
/** Pushes one byte back for the next getch(); returns it, or -1 while a byte is already
    pending. */
PICKWELL_FUNCTION(int, ungetch, (int c), (c))
/** buffer[0] is the room for the line with its terminating zero (buffer has buffer[0] + 2
    bytes); reading stops at Enter or when it is full. The line goes to buffer + 2, its length to
    buffer[1]. Echoes as it reads; returns buffer + 2. */
PICKWELL_FUNCTION(char*, cgets, (char* buffer), (buffer))
/** Reads a line from the keyboard with echo (Backspace edits it, Enter ends it) and converts it
    as sscanf does; returns the number of fields stored, or -1 (EOF) for an empty line. */
PICKWELL_FORMATTED(int, cscanf, scanf, vcscanf)
/** cscanf with the arguments as a va_list. */
PICKWELL_FUNCTION(int, vcscanf, (const char* format, va_list args), (format, args))
/** Writes the prompt and reads up to 8 characters without echo until Enter; the result lives in
    a static buffer until the next call. The C library has a getpass with the same parameters,
    which keeps its name: the classic and drop-in headers reach this one through a macro. */
PICKWELL_REDIRECTED(char*, getpass, (const char* prompt), (prompt))

#undef PICKWELL_FUNCTION
#undef PICKWELL_FORMATTED
#undef PICKWELL_RENAMED_IN_C
#undef PICKWELL_REDIRECTED
#undef PICKWELL_VARIABLE
