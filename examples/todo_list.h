// A to-do list on the modern layer: a menu bar with shortcuts, settings and hints, a list of
// notes with scrolling, a dialog with an input line to write a note, confirmations before
// deleting and quitting, a status line and a clock from a timer.
#pragma once

#include <string>

// Runs the program on whatever console is installed, reading the notes from `file` and
// saving them there (none when empty); returns its exit status, 0.
int todo_list(const std::string& file);
