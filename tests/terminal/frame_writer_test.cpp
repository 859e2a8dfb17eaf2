#include "hosts/terminal/frame_writer.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "tests/support/vterm_screen.h"
#include "text/cp437.h"

namespace pickwell::console::terminal {
namespace {

using testing_support::VtScreen;

ScreenImage blank_screen() {
    ScreenImage image;
    std::fill(image.cells.begin(), image.cells.end(), Cell{' ', 0x07});
    image.cursor_style = CursorStyle::hidden;
    return image;
}

// The ANSI palette index that a BIOS colour should show as.
int ansi_colour(int bios) {
    constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return kAnsi[bios & 7] + (bios & 8);
}

// Whether the emulator shows `image` exactly: every glyph and colour (but a blank's foreground,
// which cannot be seen), and the cursor.
testing::AssertionResult shows(const VtScreen& vt, const ScreenImage& image) {
    const GlyphTable glyphs(true);
    for (int row = 0; row < image.height(); ++row) {
        for (int col = 0; col < image.width(); ++col) {
            const Cell& cell = image.at(col, row);
            const testing_support::VtCell seen = vt.cell(col + 1, row + 1);
            const bool foreground_seen = !glyphs.blank(cell.ch);
            if (seen.ch != text::cp437_to_unicode(cell.ch) ||
                (foreground_seen && seen.fg != ansi_colour(cell.attr & 0x0F)) ||
                seen.bg != ansi_colour((cell.attr >> 4) & 0x07) ||
                seen.blink != ((cell.attr & 0x80) != 0)) {
                return testing::AssertionFailure()
                       << "cell (" << col << ", " << row << ") of byte " << int(cell.ch) << " attr "
                       << int(cell.attr) << " shows code point " << int(seen.ch) << " fg "
                       << seen.fg << " bg " << seen.bg;
            }
        }
    }
    const bool visible = image.cursor_style != CursorStyle::hidden;
    if (vt.modes().cursor_visible != visible)
        return testing::AssertionFailure() << "cursor visibility";
    if (visible && vt.cursor() != VtScreen::Position{image.cursor.col + 1, image.cursor.row + 1}) {
        return testing::AssertionFailure()
               << "cursor at " << vt.cursor().col << "," << vt.cursor().row;
    }
    return testing::AssertionSuccess();
}

class FrameWriterTest : public testing::Test {
  protected:
    FrameWriterTest() {
        writer.forget(TerminalSize{kDefaultScreenSize.cols, kDefaultScreenSize.rows});
    }

    std::string show(const ScreenImage& image) {
        std::string bytes = writer.update(image);
        vt.feed(bytes);
        return bytes;
    }

    FrameWriter writer{{.utf8 = true}};
    VtScreen vt{kDefaultScreenSize.cols, kDefaultScreenSize.rows};
};

// The screen is cleared in the attributes of its most common blanks, then every other cell is
// written.
TEST_F(FrameWriterTest, FirstFrameClearsInTheBlanksColours) {
    ScreenImage image = blank_screen();
    image.at(0, 0) = {'A', 0x1E};
    image.at(79, 24) = {'Z', 0x4F};
    EXPECT_EQ(show(image),
              "\x1b[0;37;40m\x1b[2J\x1b[H\x1b[93;44mA\x1b[25;80H\x1b[97;41mZ\x1b[?25l");
    EXPECT_TRUE(shows(vt, image));
}

TEST_F(FrameWriterTest, UnchangedFrameSendsNothing) {
    ScreenImage image = blank_screen();
    show(image);
    EXPECT_EQ(writer.update(image), "");
    image.cursor = {40, 12};  // a hidden cursor that moves shows no change
    EXPECT_EQ(writer.update(image), "");
}

// After a forget the terminal may show anything: the next frame clears it and draws the screen.
TEST_F(FrameWriterTest, ForgetRedrawsEverything) {
    ScreenImage image = blank_screen();
    image.at(5, 5) = {'A', 0x07};
    show(image);
    vt.feed("\x1b[0;31;42m\x1b[2J garbage");
    for (const std::optional<TerminalSize> size :
         {std::optional(TerminalSize{kDefaultScreenSize.cols, kDefaultScreenSize.rows}),
          std::optional(TerminalSize{120, 40}), std::optional<TerminalSize>()}) {
        writer.forget(size);
        show(image);
        EXPECT_TRUE(shows(vt, image));
    }
}

// Screens of every text mode's size, and a change of size between frames, which draws the new
// screen whole: nothing of the old one may stay.
TEST(FrameWriterSizes, EveryModesScreenIsDrawnWholeAndASizeChangeRedrawsIt) {
    const ScreenSize sizes[] = {{80, 50}, {40, 25}, {80, 43}, {80, 25}, {80, 50}};
    FrameWriter writer({.utf8 = true});
    VtScreen vt(80, 50);
    writer.forget(TerminalSize{80, 50});
    for (const ScreenSize size : sizes) {
        SCOPED_TRACE(std::to_string(size.cols) + "x" + std::to_string(size.rows));
        ScreenImage image;
        image.resize(size);
        std::fill(image.cells.begin(), image.cells.end(), Cell{' ', 0x17});
        image.at(size.cols - 1, size.rows - 1) = {'Z', 0x4E};
        image.at(0, size.rows / 2) = {static_cast<std::uint8_t>('A' + size.rows % 26), 0x1F};
        image.cursor = {size.cols / 2, size.rows - 1};
        vt.feed(writer.update(image));
        EXPECT_TRUE(shows(vt, image));
        // The terminal beyond a smaller screen: blank in the default colours.
        if (size.rows < 50) {
            EXPECT_EQ(vt.cell(1, size.rows + 1).ch, U' ');
        }
        if (size.cols < 80) {
            EXPECT_EQ(vt.cell(size.cols + 1, size.rows).ch, U' ');
        }
        image.at(1, 1) = {'x', 0x1E};
        const std::string change = writer.update(image);
        EXPECT_LT(change.size(), 32u) << "a change of one cell, not a redraw";
        vt.feed(change);
        EXPECT_TRUE(shows(vt, image));
    }
}

struct Change {
    int col;
    int row;
    Cell cell;
};
struct ChangeCase {
    std::string name;
    std::vector<Change> changes;
    std::string expected;
};

class FrameChanges : public FrameWriterTest, public testing::WithParamInterface<ChangeCase> {};

// After the first frame of gray blanks the terminal's attributes are 07h and its cursor sits
// past the last cell written.
TEST_P(FrameChanges, SendOnlyTheChangedCells) {
    ScreenImage image = blank_screen();
    show(image);
    for (const Change& change : GetParam().changes)
        image.at(change.col, change.row) = change.cell;
    EXPECT_EQ(show(image), GetParam().expected);
    EXPECT_TRUE(shows(vt, image));
}

INSTANTIATE_TEST_SUITE_P(
    Cells, FrameChanges,
    testing::Values(
        ChangeCase{"one", {{10, 5, {'A', 0x07}}}, "\x1b[6;11HA"},
        ChangeCase{"adjacent", {{10, 5, {'A', 0x07}}, {11, 5, {'B', 0x07}}}, "\x1b[6;11HAB"},
        ChangeCase{"gap_rewritten", {{10, 5, {'A', 0x07}}, {12, 5, {'B', 0x07}}}, "\x1b[6;11HA B"},
        ChangeCase{
            "gap_skipped", {{10, 5, {'A', 0x07}}, {16, 5, {'B', 0x07}}}, "\x1b[6;11HA\x1b[5CB"},
        ChangeCase{"colour", {{10, 5, {'A', 0x1F}}}, "\x1b[6;11H\x1b[97;44mA"},
        ChangeCase{"attribute_run",
                   {{10, 5, {'A', 0x1F}}, {11, 5, {'B', 0x1F}}, {12, 5, {'C', 0x07}}},
                   "\x1b[6;11H\x1b[97;44mAB\x1b[37;40mC"},
        ChangeCase{
            "blink", {{10, 5, {'A', 0x87}}, {11, 5, {'B', 0x07}}}, "\x1b[6;11H\x1b[5mA\x1b[25mB"},
        ChangeCase{"next_row", {{79, 5, {'A', 0x07}}, {0, 6, {'B', 0x07}}}, "\x1b[6;80HA\n\rB"},
        // Control-range bytes are glyphs: 27 is the left arrow, 13 a note, 0 a blank.
        ChangeCase{"control_glyphs",
                   {{0, 0, {27, 0x07}}, {1, 0, {13, 0x07}}, {2, 0, {0, 0x07}}, {3, 0, {7, 0x07}}},
                   "\x1b[H\xe2\x86\x90\xe2\x99\xaa \xe2\x80\xa2"}),
    [](const auto& info) { return info.param.name; });

struct EraseCase {
    std::string name;
    FrameWriter::Options options;
    TerminalSize terminal;
    std::function<void(ScreenImage&)> change;
    std::string expected;
};

void fill(ScreenImage& image, int row, int first, int last, Cell cell) {
    for (int col = first; col <= last; ++col)
        image.at(col, row) = cell;
}

class Erases : public testing::TestWithParam<EraseCase> {};

// From the gray blanks of a first frame, with the attributes 07h in force: the change's bytes,
// and the terminal (as wide and as tall as the case says) showing the screen.
TEST_P(Erases, TakeTheShorterOfErasingAndWriting) {
    const EraseCase& c = GetParam();
    VtScreen vt(c.terminal.cols, c.terminal.rows);
    FrameWriter writer(c.options);
    writer.forget(c.terminal);
    ScreenImage image = blank_screen();
    vt.feed(writer.update(image));
    c.change(image);
    EXPECT_EQ(writer.update(image), c.expected);
    vt.feed(c.expected);
    EXPECT_TRUE(shows(vt, image));
}

constexpr FrameWriter::Options kErasing{.utf8 = true};
constexpr FrameWriter::Options kNotErasing{.utf8 = true, .background_colour_erase = false};
constexpr TerminalSize kExact{kDefaultScreenSize.cols, kDefaultScreenSize.rows};
const Cell kBlue{' ', 0x17};

INSTANTIATE_TEST_SUITE_P(
    Runs, Erases,
    testing::Values(
        EraseCase{"row_ends_blank_in_another_colour", kErasing, kExact,
                  [](ScreenImage& i) { fill(i, 5, 40, 79, kBlue); }, "\x1b[6;41H\x1b[44m\x1b[K"},
        // Erased blanks take the background only: a foreground of their own costs nothing.
        EraseCase{"foregrounds_of_blanks_differ", kErasing, kExact,
                  [](ScreenImage& i) {
                      fill(i, 5, 40, 59, kBlue);
                      fill(i, 5, 60, 79, {' ', 0x1E});
                  },
                  "\x1b[6;41H\x1b[44m\x1b[K"},
        EraseCase{"whole_screen_one_colour", kErasing, kExact,
                  [](ScreenImage& i) {
                      std::fill(i.cells.begin(), i.cells.end(), Cell{' ', 0x1E});
                  },
                  "\x1b[93;44m\x1b[2J"},
        EraseCase{"short_gap_written", kErasing, kExact,
                  [](ScreenImage& i) { fill(i, 5, 10, 13, kBlue); }, "\x1b[6;11H\x1b[44m    "},
        // ECH and the move past the run take 10 bytes instead of 20 blanks.
        EraseCase{"long_gap_erased", kErasing, kExact,
                  [](ScreenImage& i) {
                      fill(i, 5, 10, 29, kBlue);
                      i.at(30, 5) = {'A', 0x17};
                  },
                  "\x1b[6;11H\x1b[44m\x1b[20X\x1b[20CA"},
        // The same gap would be shorter to write if the cursor had to move past it anyway.
        EraseCase{"gap_before_far_change_written", kErasing, kExact,
                  [](ScreenImage& i) {
                      fill(i, 5, 10, 15, kBlue);
                      i.at(16, 5) = {'A', 0x17};
                  },
                  "\x1b[6;11H\x1b[44m      A"},
        EraseCase{"last_column_alone_written", kErasing, kExact,
                  [](ScreenImage& i) { i.at(79, 5) = kBlue; }, "\x1b[6;80H\x1b[44m "},
        EraseCase{"last_columns_erased", kErasing, kExact,
                  [](ScreenImage& i) { fill(i, 5, 70, 79, kBlue); }, "\x1b[6;71H\x1b[44m\x1b[K"},
        // A wider terminal keeps its colours beyond the screen: ECH, which stops at the run's
        // end, instead of EL.
        EraseCase{"last_columns_on_a_wider_terminal", kErasing, TerminalSize{100, 25},
                  [](ScreenImage& i) { fill(i, 5, 70, 79, kBlue); }, "\x1b[6;71H\x1b[44m\x1b[10X"},
        // Erased cells lose blink: blinking blanks are written.
        EraseCase{"blinking_blanks_written", kErasing, kExact,
                  [](ScreenImage& i) {
                      fill(i, 5, 70, 79, {' ', 0x97});
                  },
                  "\x1b[6;71H\x1b[44;5m          "},
        EraseCase{"no_background_colour_erase", kNotErasing, kExact,
                  [](ScreenImage& i) { fill(i, 5, 70, 79, kBlue); },
                  "\x1b[6;71H\x1b[44m          "}),
    [](const auto& info) { return info.param.name; });

TEST_F(FrameWriterTest, TenCellsOnOneRow) {
    ScreenImage image = blank_screen();
    show(image);
    for (int col = 30; col < 40; ++col)
        image.at(col, 12) = {'x', 0x70};
    EXPECT_EQ(show(image), "\x1b[13;31H\x1b[30;47mxxxxxxxxxx");
}

struct CursorCase {
    std::string name;
    CellPosition position;
    CursorStyle style;
    std::string expected;
};

class CursorChanges : public FrameWriterTest, public testing::WithParamInterface<CursorCase> {};

// From a visible underline cursor at (5, 5).
TEST_P(CursorChanges, FollowTheVideoCursor) {
    ScreenImage image = blank_screen();
    image.cursor = {5, 5};
    image.cursor_style = CursorStyle::underline;
    EXPECT_TRUE(show(image).ends_with("\x1b[6;6H\x1b[?25h"));
    image.cursor = GetParam().position;
    image.cursor_style = GetParam().style;
    EXPECT_EQ(show(image), GetParam().expected);
    EXPECT_TRUE(shows(vt, image));
}

INSTANTIATE_TEST_SUITE_P(
    Cursor, CursorChanges,
    // Moving one cell right rewrites the blank under the cursor: one byte instead of CUF's three.
    testing::Values(CursorCase{"moved", {6, 5}, CursorStyle::underline, " "},
                    CursorCase{"back", {4, 5}, CursorStyle::underline, "\b"},
                    // Reverse index goes up one row in two bytes, where CUU takes three.
                    CursorCase{"up", {5, 4}, CursorStyle::underline, "\x1bM"},
                    CursorCase{"block", {5, 5}, CursorStyle::block, "\x1b[1 q"},
                    CursorCase{"hidden", {5, 5}, CursorStyle::hidden, "\x1b[?25l"},
                    CursorCase{"far", {60, 20}, CursorStyle::underline, "\x1b[21;61H"}),
    [](const auto& info) { return info.param.name; });

// The normal cursor is the terminal's own: no frame changes its shape until the solid one
// shows, and going back puts back what the terminal reported, or else its default.
struct OwnShapeCase {
    const char* name;
    std::optional<std::string> reported;
    std::string back;
};

class OwnCursorShape : public FrameWriterTest, public testing::WithParamInterface<OwnShapeCase> {};

TEST_P(OwnCursorShape, IsLeftAloneUntilTheSolidCursorAndPutBackAfter) {
    if (GetParam().reported) writer.set_own_shape(*GetParam().reported);
    ScreenImage image = blank_screen();
    for (const CursorStyle style :
         {CursorStyle::underline, CursorStyle::hidden, CursorStyle::underline}) {
        image.cursor_style = style;
        EXPECT_EQ(show(image).find(" q"), std::string::npos);
    }
    EXPECT_FALSE(writer.shape_sent());
    image.cursor_style = CursorStyle::block;
    EXPECT_EQ(show(image), "\x1b[1 q");
    EXPECT_TRUE(writer.shape_sent());
    image.cursor_style = CursorStyle::underline;
    EXPECT_EQ(show(image), GetParam().back);
    // Given back and set up again: the terminal shows its own shape, and nothing is sent.
    writer.own_shape_shown();
    writer.forget(TerminalSize{kDefaultScreenSize.cols, kDefaultScreenSize.rows});
    EXPECT_EQ(show(image).find(" q"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Terminals, OwnCursorShape,
                         testing::Values(OwnShapeCase{"Reported", "\x1b[2 q", "\x1b[2 q"},
                                         OwnShapeCase{"NotReported", std::nullopt, "\x1b[0 q"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameWriterTest, CursorShownAgainAfterHiding) {
    ScreenImage image = blank_screen();
    show(image);
    image.cursor = {2, 3};
    image.cursor_style = CursorStyle::block;
    EXPECT_EQ(show(image), "\x1b[4;3H\x1b[1 q\x1b[?25h");
}

// Random changes of cells, attributes and the cursor, on a terminal of 80x25 and on a wider and
// taller one (where writing the last column moves the cursor past it): the emulator must show
// every frame exactly.
class RandomFrames : public testing::TestWithParam<VtScreen::Position> {};

TEST_P(RandomFrames, TerminalShowsEveryFrame) {
    const VtScreen::Position size = GetParam();
    VtScreen vt(size.col, size.row);
    FrameWriter writer({.utf8 = true});
    writer.forget(TerminalSize{size.col, size.row});
    std::mt19937 random(1234);
    const auto pick = [&random](int n) {
        return static_cast<int>(random() % static_cast<unsigned>(n));
    };
    ScreenImage image = blank_screen();
    for (int frame = 0; frame < 300; ++frame) {
        const int changes = pick(4) == 0 ? pick(400) : pick(12);
        for (int i = 0; i < changes; ++i) {
            const int col = pick(kDefaultScreenSize.cols);
            const int row = pick(kDefaultScreenSize.rows);
            image.at(col, row) = {static_cast<std::uint8_t>(pick(256)),
                                  static_cast<std::uint8_t>(pick(256))};
        }
        image.cursor = {pick(kDefaultScreenSize.cols), pick(kDefaultScreenSize.rows)};
        image.cursor_style = static_cast<CursorStyle>(pick(3));
        vt.feed(writer.update(image));
        ASSERT_TRUE(shows(vt, image)) << "frame " << frame;
        // Beyond the screen's cells the terminal keeps its own colours.
        for (int row = 1; row <= size.row; ++row) {
            for (int col = row > kDefaultScreenSize.rows ? 1 : kDefaultScreenSize.cols + 1;
                 col <= size.col; ++col)
                ASSERT_EQ(vt.cell(col, row).bg, testing_support::kDefaultColor)
                    << col << "," << row;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, RandomFrames,
                         testing::Values(VtScreen::Position{80, 25}, VtScreen::Position{100, 30}));

TEST(GlyphTable, NoGlyphContainsAControlCode) {
    for (const bool utf8 : {true, false}) {
        const GlyphTable glyphs(utf8);
        for (int b = 0; b < 256; ++b) {
            const std::string_view glyph = glyphs[static_cast<std::uint8_t>(b)];
            ASSERT_FALSE(glyph.empty()) << b;
            for (const char c : glyph) {
                const auto u = static_cast<unsigned char>(c);
                EXPECT_TRUE(u >= 0x20 && u != 0x7F) << "byte " << b << " utf8 " << utf8;
                if (!utf8) {
                    EXPECT_LT(u, 0x80) << "byte " << b;
                }
            }
        }
    }
    EXPECT_EQ(GlyphTable(true)[27], "\xe2\x86\x90");
    EXPECT_EQ(GlyphTable(true)[0xC9], "\xe2\x95\x94");
    EXPECT_EQ(GlyphTable(true)['A'], "A");
}

TEST(ScreenImage, PointerInvertsTheAttributeOfItsCell) {
    VideoMemory video;
    video.set(3, 4, Cell{'m', 0x1F});
    const ScreenImage image = image_of(Frame{video, CellPosition{3, 4}});
    EXPECT_EQ(image.at(3, 4), (Cell{'m', 0x1F ^ 0x77}));
    EXPECT_EQ(image.at(4, 4), video.at(4, 4));
    EXPECT_EQ(image_of(Frame{video, std::nullopt}).at(3, 4), (Cell{'m', 0x1F}));
}

TEST(ScreenImage, PointerOutsideTheScreenIsNotDrawn) {
    VideoMemory video;
    for (const CellPosition outside :
         {CellPosition{80, 0}, CellPosition{0, 25}, CellPosition{-1, 3}}) {
        EXPECT_EQ(image_of(Frame{video, outside}).cells,
                  image_of(Frame{video, std::nullopt}).cells);
    }
}

}  // namespace
}  // namespace pickwell::console::terminal
