// The stack of open menus that take part in the dialogue, and the dispatcher that routes one
// mouse click or key to the right menu on it. The menu bar lies at the bottom; each pull-down
// that a handler opens is pushed on top of the menu it was opened from.
#pragma once

#include <pickwell/classic.h>

namespace fulltour {

struct Node {
    txmenu* Item;    // not owned
    Node* Previous;  // the element below; null for the bottom one
};

// Owns its nodes, never the menus they point to.
class List {
  public:
    Node* Node_ptr = nullptr;  // the top element; null when the stack is empty

    List() = default;
    ~List();
    List(const List&) = delete;
    List& operator=(const List&) = delete;

    // The keyboard hook reads Node_ptr at any moment, so both publish the new top with one store
    // of a pointer to a complete node.
    void Add(txmenu* NewItem);
    // Precondition: the stack is not empty.
    void Trim();
};

// Defined with the menus, ahead of them, so that it outlives every one of them.
extern List openedlist;
// Nonzero once the menu bar has been activated; keys before that are read and dropped.
extern int topactive;

// Waits for one left click or key and hands it to the menu on the stack that takes it, after
// closing every menu above that one. `top` is the menu bar.
void control(txmenu* top);
// Closes every pull-down, innermost first, and takes the highlight off the bar.
void closeall();

}  // namespace fulltour
