#include "fruit_menu.h"

#include <pickwell/classic.h>

namespace {

// The items: a name with its own blanks, the hotkey drawn in red, and an active flag that the
// menu sets for itself. A "-" with hotkey '-' is a divider line.
item fruititems[] = {
    {" Apple ", 'A', FALSE}, {" Banana ", 'B', FALSE}, {" Cherry ", 'C', FALSE},
    {"-", '-', FALSE},       {" None ", 'N', FALSE},
};

// Top-left corner at column 34, row 6; a vertical pop-up list; no handler.
txmenu fruitmenu(34, 6, 5, fruititems, VERT, nullptr);

const char* report_for(char choice) {
    switch (choice) {
        case 'A':
            return "You picked the apple.";
        case 'B':
            return "You picked the banana.";
        case 'C':
            return "You picked the cherry.";
        default:
            return "You picked no fruit.";
    }
}

}  // namespace

int fruit_menu() {
    fruitmenu.initialize();

    textbackground(3);  // cyan
    textcolor(0);       // black
    _setcursortype(0);
    clrscr();
    for (int row = 2; row <= 14; ++row) {
        gotoxy(4, row);
        cputs("The menu opens over this text and puts it back when it closes.");
    }

    fruitmenu.open();
    const char choice = fruitmenu.getoption();  // the hotkey chosen, or 27 for Esc
    fruitmenu.close();

    textbackground(3);
    textcolor(15);  // white
    gotoxy(4, 17);
    cputs(report_for(choice));
    gotoxy(4, 19);
    cputs("Press any key.");
    if (getch() == 0) getch();  // an extended key is two bytes

    _setcursortype(2);
    textcolor(7);
    textbackground(0);
    clrscr();
    return 0;
}
