// DOS's buffered line input from the console, as its standard input device gave it to a program:
// keys from the keyboard's buffer (the one getch() and kbhit() use), echoed at the cursor.
#pragma once

#include <cstddef>
#include <string>

namespace pickwell::console {

class Machine;

// A line holds at most this many characters; a key past them beeps (DOS's 128-byte buffer, the
// carriage return included).
inline constexpr std::size_t kInputLineLength = 127;

struct InputLine {
    std::string text;          // what was typed, with '\n' when the line ended with Enter
    bool end_of_file = false;  // the line ended with Ctrl-Z (then Enter) or Ctrl-D
};

// Reads one line: printable keys are stored and echoed, control characters as ^X; Backspace
// takes the last one back; Esc starts the line afresh on the next row; Enter ends it. Ctrl-Z
// (stored, shown as ^Z) ends the input there once Enter comes; Ctrl-D ends it at once. Keys
// without a character are skipped. The screen is shown before the first key and after the last.
InputLine read_input_line(Machine& machine);

}  // namespace pickwell::console
