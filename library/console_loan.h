// A menu operation borrowing the console from its caller: on construction it saves the
// caller's window, cursor position and _wscroll (and, when asked, the cursor shape, then hides
// the cursor) and sets _wscroll to 0; on destruction it gives them back, the window before the
// cursor position, which is relative to it. The text attribute is not given back.
#pragma once

#include <pickwell/conio.h>

namespace pickwell {

class ConsoleLoan {
  public:
    // With `cursor_type`, stores the caller's cursor shape there and hides the cursor; the shape
    // is restored from there, so the caller may change it meanwhile.
    explicit ConsoleLoan(int* cursor_type = nullptr);
    ~ConsoleLoan();
    ConsoleLoan(const ConsoleLoan&) = delete;
    ConsoleLoan& operator=(const ConsoleLoan&) = delete;

    unsigned char caller_attribute() const { return caller_.attribute; }
    // Gives back the whole screen as the window instead of the caller's.
    void return_whole_screen() { whole_screen_ = true; }

  private:
    int* cursor_type_;
    int lastscroll_;
    int retx_;
    int rety_;
    text_info caller_{};
    bool whole_screen_ = false;
};

}  // namespace pickwell
