// A program on the modern layer: a menu bar with two pull-downs over a page, a pop-up of drinks
// with UTF-8 names, and an order whose state the menus' actions change.
#pragma once

// Runs the program on whatever console is installed; returns its exit status, 0.
int cafe_menu();
