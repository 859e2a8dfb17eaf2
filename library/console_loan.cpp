#include "library/console_loan.h"

#include <pickwell/txmenu.h>

namespace pickwell {

ConsoleLoan::ConsoleLoan(int* cursor_type)
    : cursor_type_(cursor_type), lastscroll_(_wscroll), retx_(wherex()), rety_(wherey()) {
    gettextinfo(&caller_);
    if (cursor_type_ != nullptr) {
        *cursor_type_ = cursortype();
        _setcursortype(0);
    }
    _wscroll = 0;
}

ConsoleLoan::~ConsoleLoan() {
    _wscroll = lastscroll_;
    if (cursor_type_ != nullptr) _setcursortype(*cursor_type_);
    if (whole_screen_) {
        window(1, 1, caller_.screenwidth, caller_.screenheight);
    } else {
        window(caller_.winleft, caller_.wintop, caller_.winright, caller_.winbottom);
    }
    gotoxy(retx_, rety_);
}

}  // namespace pickwell
