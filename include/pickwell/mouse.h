// The pointing device, through the INT 33h mouse driver. Every operation first checks that a
// driver answered at start-up and otherwise does nothing or returns a neutral value, so a
// program runs the same with and without a mouse. Positions are in driver units: the text cell
// at 1-based (column, row) lies at x = 8 * (column - 1), y = 8 * (row - 1).
#pragma once

#include <pickwell/interrupts.h>

#pragma GCC visibility push(default)

namespace pickwell {

inline constexpr int LEFT = 0;
inline constexpr int RIGHT = 1;

class Mouse {
    int exists;   // the status word of the driver's reset: -1 with a driver, 0 without
    int enabled;  // 1 once the reset has been made
    int visible;  // 1 while this class has the pointer shown
    int xpos;     // the position that the last query stored
    int ypos;

  public:
    Mouse();
    int Exists() { return exists; }
    int Enabled();
    int Visible() { return visible; }
    int x() { return xpos; }
    int y() { return ypos; }
    // Show and Hide are single-level: one Show undoes any number of Hides.
    void Show();
    void Hide();
    // Presses of `button` since the last query; when there were any, x() and y() give where the
    // last one was made. Reports 0 while the pointer is hidden.
    int TimesPressed(int button);
    void GetPosition();
    void LocateAt(int newx, int newy);
    // 1 when the stored position lies in the box, all four bounds inclusive.
    int InBox(int left, int top, int right, int bot);
    int ButtonDown(int button);
    void SetxLimits(int min, int max);
    void SetyLimits(int min, int max);
    int GetPage();
    void SetPage(int newpage);
    void set_sub(int mask, interrupt_handler handler);

  private:
    // Stores the position that a driver call returned in CX and DX when `result` is non-zero;
    // returns `result`.
    int keep_position_if(int result, const REGS& out);
};

// The one instance, constructed before main.
extern Mouse mouse;

}  // namespace pickwell

#pragma GCC visibility pop
