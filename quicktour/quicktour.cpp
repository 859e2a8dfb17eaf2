#include "quicktour/quicktour.h"

#include <pickwell/classic.h>

namespace quicktour {

item sampleitems[4] = {
    {"Option 1", '1', FALSE},
    {"Option 2", '2', FALSE},
    {"Option 3", '3', FALSE},
    {"Exit", 'E', FALSE},
};

txmenu samplemenu(30, 10, 4, sampleitems, VERT, nullptr);

namespace {

constexpr int kBlack = 0;
constexpr int kBlue = 1;
constexpr int kLightGray = 7;
constexpr int kYellow = 14;
constexpr int kWhite = 15;

constexpr int kCursorOff = 0;
constexpr int kCursorNormal = 2;

// Reads one key and discards it. An extended key arrives as 0 and then its scan code; both bytes
// are taken, or the scan code would reach the menu as a typed character (ALT+M gives 0 and 50,
// the hotkey '2').
void discard_key() {
    if (getch() == 0) getch();
}

void show_introduction() {
    window(18, 10, 65, 20);
    cputs("This demo provides a simple demonstration\r\n");
    cputs("of the Pickwell C++ menu class.\r\n\n");
    cputs("Menu options may be selected with highlight\r\n");
    cputs("bar by using arrow keys and <ENTER> key, or\r\n");
    cputs("by clicking with left mouse button, or by\r\n");
    cputs("pressing key corresponding to 'hotkeys'.\r\n\n");
    cputs("       (Press any key to continue)");
    discard_key();
    gotoxy(1, 9);
    clreol();
    window(1, 1, 80, 25);
}

// Writes the message for `choice` on row 20; returns 1 when it was the Exit item, else 0.
int report(char choice) {
    gotoxy(26, 20);
    textcolor(kWhite);
    textbackground(kBlue);
    switch (choice) {
        case '1':
            cputs(" Option One was selected.  ");
            break;
        case '2':
            cputs(" Option Two was selected.  ");
            break;
        case '3':
            cputs("Option Three was selected.");
            break;
        case 'E':
            return 1;
        default:
            break;
    }
    return 0;
}

// Waits for a key under the message, then blanks the message and prompt rows.
void acknowledge() {
    gotoxy(25, 21);
    cputs("(Press any key to continue)");
    discard_key();
    gotoxy(25, 20);
    clreol();
    gotoxy(25, 21);
    clreol();
}

}  // namespace

int main() {
    int done = 0;
    char choice;

    samplemenu.initialize();
    textbackground(kBlue);
    textcolor(kYellow);
    _setcursortype(kCursorOff);
    clrscr();
    show_introduction();

    while (done == 0) {
        samplemenu.open();
        choice = samplemenu.getoption();
        samplemenu.close();
        done = report(choice);
        if (done == 0) acknowledge();
    }

    _setcursortype(kCursorNormal);
    textcolor(kLightGray);
    textbackground(kBlack);
    clrscr();
    return 0;
}

}  // namespace quicktour
