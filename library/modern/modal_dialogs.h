// The dialogs that Dialog::run() has open now, innermost last: while there is one, it takes
// every key, and a menu bar under it leaves ALT alone. Internal to the library.
#pragma once

namespace pickwell::modern {

// The number of dialogs running modally.
int modal_dialogs();

// Counts a modal dialog while it exists.
class ModalDialog {
  public:
    ModalDialog();
    ~ModalDialog();
    ModalDialog(const ModalDialog&) = delete;
    ModalDialog& operator=(const ModalDialog&) = delete;
};

}  // namespace pickwell::modern
