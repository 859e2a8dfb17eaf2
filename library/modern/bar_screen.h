// The menu bar's cells on the screen: its titles, and the rest of the top row in the bar's
// colours, up to the screen's right edge as it is when the bar is drawn. The bar casts no
// shadow, so only the cells it covers are saved and put back; and since a program may draw over a
// shown bar (an action that redraws the whole screen), what it drew there is the text under the bar
// from then on. Internal to the library.
#pragma once

#include <vector>

#include "console/saved_glyphs.h"
#include "library/menu_geometry.h"
#include "library/modern/menu_panel.h"

namespace pickwell::modern {

class BarScreen {
  public:
    explicit BarScreen(Panel& bar) : bar_(bar) {}
    BarScreen(const BarScreen&) = delete;
    BarScreen& operator=(const BarScreen&) = delete;

    // Draws the bar (not highlighted), saving the cells it covers. On a shown bar, the cells
    // that the program drew over it since are taken as the text under it before it is drawn
    // again; a bar that nobody drew over stays as it is.
    void show();
    // Takes the bar away: each cell it covers shows what the program last drew there, and every
    // other cell stays as it is.
    void hide();

  private:
    // Closes the bar's menu as hide() describes.
    void take_away();
    // The top row from the bar's titles on to the screen's right edge.
    geometry::Rect row() const;
    // The top row right of the titles.
    geometry::Rect rest() const;
    // Saves what lies right of the titles, before the bar is drawn and cuts a wide character
    // at its edge.
    void keep_rest();
    // Colours the top row right of the titles in the bar's colours.
    void fill_rest();

    Panel& bar_;
    geometry::Rect row_{};      // the cells the bar covers as it drew them
    std::vector<char> drawn_;   // the bar's cells as it drew them, characters and attributes
    std::vector<char> beyond_;  // what lay right of the titles before the bar was drawn
    console::SavedGlyphs beyond_glyphs_;  // and what its cells showed
};

}  // namespace pickwell::modern
