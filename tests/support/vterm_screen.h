// A terminal emulator for end-to-end tests: libvterm, fed with the bytes a program sent to its
// terminal, read back as cells, cursor and modes. Columns and rows are 1-based, like the
// emulated screen's readers in screen.h.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// A cell colour that is not one of the 16 ANSI palette entries.
inline constexpr int kDefaultColor = -1;  // the terminal's own default (SGR 39 / 49)
inline constexpr int kOtherColor = -2;    // a 256-colour index above 15 or a direct RGB colour

// The ch of the cell right of a wide character, which that character covers.
inline constexpr char32_t kRightHalf = 0xFFFFFFFF;

struct VtCell {
    char32_t ch = U' ';      // the cell's first code point; an untouched cell reads as a blank
    int fg = kDefaultColor;  // 0-15, or one of the two constants above
    int bg = kDefaultColor;
    bool bold = false;
    bool blink = false;
    bool reverse = false;
    bool underline = false;
    // The combining characters after ch, in order; 0 past the last.
    std::array<char32_t, 5> marks{};
    int width = 1;  // 2 for a wide character, whose right half is the next cell
    friend bool operator==(const VtCell&, const VtCell&) = default;
};

enum class MouseTracking { off, click, drag, move };  // none, 1000, 1002, 1003
enum class CursorShape { block, underline, bar };

// What the program has switched on in the terminal; a fresh terminal reads as the defaults.
struct VtModes {
    bool alt_screen = false;
    bool cursor_visible = true;
    bool cursor_blink = true;
    CursorShape cursor_shape = CursorShape::block;
    MouseTracking mouse = MouseTracking::off;
    bool mouse_sgr = false;           // 1006: mouse reports in SGR form
    bool autowrap = true;             // 7
    bool application_cursor = false;  // 1: arrows as SS3
    bool bracketed_paste = false;     // 2004
    bool focus_events = false;        // 1004
    // Entries the kitty keyboard protocol's stack holds (pushes minus pops, never below 0).
    int kitty_keyboard_depth = 0;
    int modify_other_keys = 0;  // xterm's CSI > 4 ; level m
    // Every DEC private mode (CSI ? n h / l) left other than a fresh terminal has it, the ones
    // above included: a catch-all for modes a test does not name.
    std::vector<int> changed_private_modes;
    friend bool operator==(const VtModes&, const VtModes&) = default;
};

// "alt_screen=1 cursor_visible=0 ..." for failure messages.
std::string describe(const VtModes& modes);

class VtScreen {
  public:
    // Where the terminal's replies (to Device Attributes, cursor position reports...) go.
    using ReplySink = std::function<void(std::string_view)>;

    explicit VtScreen(int cols = 80, int rows = 25);
    ~VtScreen();
    VtScreen(const VtScreen&) = delete;
    VtScreen& operator=(const VtScreen&) = delete;

    // Interprets bytes the program wrote.
    void feed(std::string_view bytes);
    // Replies are dropped while no sink is set: a terminal that answers nothing.
    void set_reply_sink(ReplySink sink);
    void resize(int cols, int rows);

    int cols() const;
    int rows() const;

    VtCell cell(int col, int row) const;
    // Row `row` as code points, one per column (trailing blanks included).
    std::u32string row(int row) const;
    std::string row_utf8(int row) const;
    // Every row as UTF-8, joined by '\n'.
    std::string text() const;
    bool contains(std::string_view utf8) const;

    struct Position {
        int col;
        int row;
        friend bool operator==(const Position&, const Position&) = default;
    };
    Position cursor() const;
    const VtModes& modes() const;
    // The window title a program set last (OSC 0 or 2); empty until one did.
    const std::string& title() const;
    // The attributes the next character written would get (ch is a blank).
    VtCell pen() const;
    // The last state (true set, false reset) a program gave DEC private mode `mode` with
    // CSI ? mode h / l; empty if it never touched it.
    std::optional<bool> private_mode(int mode) const;
    // Cells redrawn since the last call (libvterm's damage), e.g. to see a full redraw.
    long take_damaged_cells();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The UTF-8 encoding of `text`.
std::string to_utf8(std::u32string_view text);

}  // namespace testing_support
