// The quick demonstration: a short introduction, then one pop-up menu of four items opened again
// and again until its Exit item is chosen, with a message for each other choice.
#pragma once

#include <pickwell/classic.h>

namespace quicktour {

extern item sampleitems[4];
extern txmenu samplemenu;

// The whole program; returns its exit status, 0.
int main();

}  // namespace quicktour
