// A program on the pickwell menus: a pop-up menu over a page of text; the choice is reported
// below the text.
#pragma once

// Runs the program on whatever console is installed; returns its exit status, 0.
int fruit_menu();
