// Item tables shared by the library's tests, shaped like those of the demonstrations.
#pragma once

#include <pickwell/classic.h>

namespace library_tests {

// A menu bar: items of 7, 4 and 4 characters.
inline item bar_items[] = {{"Options", 'O', FALSE}, {"Exit", 'E', FALSE}, {"Help", 'H', FALSE}};

// A pop-up list of four items of 8, 8, 8 and 4 characters.
inline item quick_items[] = {{"Option 1", '1', FALSE},
                             {"Option 2", '2', FALSE},
                             {"Option 3", '3', FALSE},
                             {"Exit", 'E', FALSE}};

// 19 items, the longest 14 characters, with dividers as items 4, 9 and 14.
inline item long_items[] = {{" Alpha", 'A', FALSE},   {" Bravo", 'B', FALSE},
                            {" Charlie", 'C', FALSE}, {" Delta", 'D', FALSE},
                            {"-", '-', FALSE},        {" Echo", 'E', FALSE},
                            {" Foxtrot", 'F', FALSE}, {" Fourteen wide", 'w', FALSE},
                            {" Golf", 'G', FALSE},    {"-", '-', FALSE},
                            {" Hotel", 'H', FALSE},   {" India", 'I', FALSE},
                            {" Juliet", 'J', FALSE},  {" Kilo", 'K', FALSE},
                            {"-", '-', FALSE},        {" Lima", 'L', FALSE},
                            {" Mike", 'M', FALSE},    {" November", 'N', FALSE},
                            {" Oscar", 'O', FALSE}};

// Three items with a divider between the first two.
inline item divided_items[] = {
    {" Alpha ", 'A', FALSE}, {"-", '-', FALSE}, {" Bravo ", 'B', FALSE}, {" Charlie ", 'C', FALSE}};

}  // namespace library_tests

namespace library_tests {

// Hotkeys that differ from their typed keys in case, one shared by two items.
inline item case_items[] = {{" Exit ", 'E', FALSE},
                            {" Shadow on ", 'n', FALSE},
                            {" Second n ", 'n', FALSE},
                            {" Quit ", 'Q', FALSE}};

// A menu bar with an item whose hotkey is '-', which is no divider there.
inline item dash_bar_items[] = {{"File", 'F', FALSE}, {"-", '-', FALSE}, {"Zoom", 'Z', FALSE}};

inline item one_item[] = {{" Only ", 'O', FALSE}};

}  // namespace library_tests
