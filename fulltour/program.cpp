// The program's main and the keyboard hook that lets the ALT key activate the menu bar.
#include <pickwell/classic.h>
#include <pickwell/keyboard_state.h>

#include "fulltour/fulltour.h"

namespace fulltour {
namespace {

constexpr int kKeyboardVector = 9;
// A byte that no menu takes as a hotkey: the bar only shows its highlight for it.
constexpr int kWakeUpByte = -1;

interrupt_handler oldhandler = nullptr;

void reset_mouse_driver() {
    REGS regs{};
    regs.x.ax = 0x00;
    int86(0x33, &regs, &regs);
}

}  // namespace

// Runs before the keyboard BIOS has taken the event: the press of ALT itself does not trigger,
// its auto-repeat or release does.
void newhandler() {
    if (pickwell::alt_key_held() && openedlist.Node_ptr->Previous == nullptr) {
        topactive = 1;
        ungetch(kWakeUpByte);  // does nothing while an earlier one still waits
    }
    oldhandler();
}

int main() {
    topmenubar.initialize();
    optionmenu.initialize();
    exitmenu.initialize();
    helpmenu.initialize();
    outerwidthmenu.initialize();
    shadowmenu.initialize();
    borderstylemenu.initialize();
    colormenu.initialize();
    COLORmenu.initialize();
    samplemenu.initialize();
    // Left and right in the bar's pull-downs move along the bar.
    optionmenu.setlr_arrows(ON);
    exitmenu.setlr_arrows(ON);
    helpmenu.setlr_arrows(ON);

    textbackground(1);
    _setcursortype(0);
    clrscr();
    opening_screen();

    topmenubar.open();
    openedlist.Add(&topmenubar);
    textbackground(1);
    textcolor(15);
    gotoxy(16, 15);
    cputs("This menu is a sample. \xC4\x10");  // ends in an arrow pointing at the sample menu
    gotoxy(16, 16);
    cputs("It is not active.");
    samplemenu.open();

    oldhandler = getvect(kKeyboardVector);
    setvect(kKeyboardVector, newhandler);
    while (done == 0)
        control(&topmenubar);

    reset_mouse_driver();  // also takes the pointer off the screen
    _setcursortype(2);
    textbackground(0);
    textcolor(7);
    clrscr();
    setvect(kKeyboardVector, oldhandler);
    return 0;
}

}  // namespace fulltour
