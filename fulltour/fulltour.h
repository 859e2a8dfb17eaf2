// The full demonstration: a menu bar (Options, Exit, Help) with cascading pull-downs, a sample
// menu whose appearance the Options menus change while it stays on the screen, framed help
// screens, and a keyboard hook that lets the ALT key activate the bar.
#pragma once

#include <pickwell/classic.h>

#include "fulltour/txgrp.h"

namespace fulltour {

// Nonzero ends the main loop.
extern int done;
// The colour target chosen in colormenu, for COLORhandler.
extern signed char selection;

// In construction order.
extern txmenu topmenubar;
extern txmenu optionmenu;
extern txmenu exitmenu;
extern txmenu helpmenu;
extern txmenu outerwidthmenu;
extern txmenu borderstylemenu;
extern txmenu shadowmenu;
extern txmenu colormenu;
extern txmenu COLORmenu;
extern txmenu samplemenu;  // on the screen all the time, never on the stack

// Each is called with the hotkey of the chosen item, as stored in its table; the pull-downs of
// the bar also with the arrow codes 253 (right) and 254 (left).
void topmenubarhandler(char cmd);
void optionhandler(char cmd);
void exithandler(char cmd);
void helphandler(char cmd);
void outerwidthhandler(char cmd);
void borderstylehandler(char cmd);
void shadowhandler(char cmd);
void colorhandler(char cmd);
void COLORhandler(char cmd);

// Each shows its box and returns once the user has dismissed it.
void opening_screen();
void aboutpickwell();
void gettingaround();
void techsupport();

// Installed in front of the keyboard BIOS on vector 9 while the main loop runs.
void newhandler();

// The program: returns its exit status.
int main();

}  // namespace fulltour
