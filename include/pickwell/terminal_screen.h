/// @file
/// The terminal-sized screen: a screen as large as the terminal the PC is shown on, which
/// follows every change of its size, for programs that lay themselves out on any size.
#pragma once

#pragma GCC visibility push(default)

namespace pickwell::console {

/// From now on the screen has the size of what the host shows it on (a terminal's, up to 255
/// columns and 255 rows; a larger terminal shows the screen in its top left corner) and changes
/// with it; what is on the screen keeps its cells, new ones are blank. A program learns of a
/// change from the BIOS data area (columns at 0040:004A, the last row at 0040:0084) and
/// gettextinfo(), and redraws. A host with no size (the headless host unless given one) keeps
/// the screen as it is. The screen is not a DOS mode: its cells may show any Unicode character
/// (pickwell::draw_text). Its cells lie row by row in video memory, whose first 32 KB (the first
/// 16384 cells, all of a screen up to 128x128) are what B800:0000 shows, and the rest in the
/// room past them (kVideoStorageBytes), which only screens larger than that use. textmode() or
/// INT 10h 00h set a DOS mode again, in the 32 KB as ever.
void use_terminal_screen();
/// Whether the screen is the terminal-sized one.
bool terminal_screen();
/// Whether the program has chosen its screen since the PC started: a text mode (textmode(),
/// INT 10h 00h) or the terminal-sized screen. The modern layer takes the terminal-sized screen
/// on its first use unless the program chose before.
bool screen_chosen();

}  // namespace pickwell::console

#pragma GCC visibility pop
