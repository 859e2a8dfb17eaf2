// The program of docs/side-by-side.md with FINAL CUT (written from its documentation; not
// built here).
#include <final/final.h>

using namespace finalcut;

class Notes final : public FDialog {
  public:
    explicit Notes(FWidget* parent) : FDialog{parent} {
        setText("Notes");
        setGeometry(FPoint{10, 3}, FSize{60, 20});
        input_.setLabelText("Note");
        input_.setGeometry(FPoint{8, 2}, FSize{36, 1});
        add_button_.setGeometry(FPoint{46, 2}, FSize{8, 1});
        list_.setGeometry(FPoint{2, 4}, FSize{54, 13});
        add_item_.addCallback("clicked", this, &Notes::add);
        add_button_.addCallback("clicked", this, &Notes::add);
        input_.addCallback("activate", this, &Notes::add);
        quit_item_.addCallback("clicked", this, &Notes::close);
    }

  private:
    void add() {
        if (input_.getText().isEmpty()) return;
        list_.insert(input_.getText());
        input_.clear();
        list_.redraw();
    }
    // Closing the main dialog (Quit, its close button, Shift+F10) ends the program: ask first.
    void onClose(FCloseEvent* event) override {
        const auto answer = FMessageBox::question(
            this, "Quit", "Quit?", FMessageBox::ButtonType::Yes, FMessageBox::ButtonType::No);
        if (answer == FMessageBox::ButtonType::Yes)
            event->accept();
        else
            event->ignore();
    }

    FMenuBar bar_{this};
    FMenu file_{"&File", &bar_};
    FMenuItem add_item_{"&Add", &file_};
    FMenuItem quit_item_{"&Quit", &file_};
    FLineEdit input_{this};
    FButton add_button_{"&Add", this};
    FListBox list_{this};
};

int main(int argc, char* argv[]) {
    FApplication app{argc, argv};
    Notes notes{&app};
    FWidget::setMainWidget(&notes);
    notes.show();
    return app.exec();
}
