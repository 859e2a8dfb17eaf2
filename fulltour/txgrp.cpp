#include "fulltour/txgrp.h"

#include <pickwell/classic.h>

namespace fulltour {

int topactive = 0;

List::~List() {
    while (Node_ptr != nullptr)
        Trim();
}

void List::Add(txmenu* NewItem) {
    Node* node = new Node{NewItem, Node_ptr};
    Node_ptr = node;
}

void List::Trim() {
    Node* old = Node_ptr;
    Node_ptr = old->Previous;
    delete old;
}

namespace {

void close_top() {
    openedlist.Node_ptr->Item->close();
    openedlist.Trim();
}

// Offers the place of the last left press to the menus on the stack, innermost first, so a point
// covered by two menus goes to the upper one. Returns 1 when a menu took it.
int dispatch_click() {
    for (Node* N = openedlist.Node_ptr; N != nullptr; N = N->Previous) {
        const signed char oldpos = N->Item->getcurrentpos();
        const signed char mcmd = N->Item->getoption(mouse.x(), mouse.y());
        if (mcmd == 0) continue;
        // The handler must find its own menu at the top, with the highlight already moved.
        while (openedlist.Node_ptr != N)
            close_top();
        N->Item->refresh(oldpos, mcmd);
        N->Item->handler(mcmd);
        return 1;
    }
    return 0;
}

// Reads one byte and, once the bar is active, hands it to the innermost menu. Returns 1 when
// the key chose something or was Esc.
int dispatch_key(txmenu* top) {
    const auto ch = static_cast<signed char>(getch());
    if (topactive == 0) return 0;
    const signed char mcmd = openedlist.Node_ptr->Item->getoption(ch);
    if (mcmd == 0) return 0;
    if (mcmd == selection_result::kEsc) {
        if (openedlist.Node_ptr->Previous != nullptr)
            close_top();
        else
            top->refresh(0, 0);  // the bar stays open and on the stack
    } else {
        openedlist.Node_ptr->Item->handler(mcmd);
    }
    return 1;
}

}  // namespace

void control(txmenu* top) {
    int Selected = 0;
    while (Selected == 0) {
        while (Selected == 0 && !kbhit())
            if (mouse.TimesPressed(LEFT) != 0) Selected = dispatch_click();
        if (Selected == 0) Selected = dispatch_key(top);
    }
}

void closeall() {
    while (openedlist.Node_ptr->Previous != nullptr)
        close_top();
    openedlist.Node_ptr->Item->refresh(0, 0);
}

}  // namespace fulltour
