// What the cells of a rectangle of the screen show beyond their code page 437 bytes, saved beside
// the cells that gettext copies out: on a screen that is not a DOS mode a cell's byte alone
// cannot say which character it showed, so what saves and puts back an area of the screen (a
// menu, a dialog) saves and puts back its glyphs too. gettext and puttext stay as they are.
#pragma once

#include <vector>

#include <pickwell/video_memory.h>

namespace pickwell::console {

class SavedGlyphs {
  public:
    SavedGlyphs() = default;
    // The glyphs of the rectangle of the current machine's screen (1-based and inclusive, as
    // gettext takes it), with the other halves of the wide characters its edges cut.
    SavedGlyphs(int left, int top, int right, int bottom);
    // A rectangle saved when the screen showed no glyph: every cell shows its byte.
    static SavedGlyphs none(int left, int top, int right, int bottom);

    // After puttext wrote the rectangle back: each of its cells that has the byte it had when
    // saved shows what it showed then, every other cell its byte. A wide character cut at an
    // edge is whole again where its other half is as the cut left it.
    void restore() const;
    // The same for the one cell at 1-based (`col`, `row`) of the rectangle.
    void restore(int col, int row) const;

  private:
    // Columns [from, to] of `row`, 0-based.
    void restore_run(int row, int from, int to) const;
    // The saved glyph and cell at 0-based (`col`, `row`); kNoGlyph outside what was saved.
    Glyph glyph(int col, int row) const;
    Cell cell(int col, int row) const;

    int top_ = 0, bottom_ = -1;  // rows saved, 0-based
    int first_ = 0, last_ = -1;  // columns saved, 0-based: the rectangle and one beside each edge
    int left_ = 0, right_ = -1;  // the rectangle's columns
    // Row by row, columns first_ to last_; empty when the screen showed no glyph.
    std::vector<Glyph> glyphs_;
    std::vector<Cell> cells_;
};

}  // namespace pickwell::console
