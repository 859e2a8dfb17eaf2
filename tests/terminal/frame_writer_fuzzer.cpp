// Any sequence of video memory, cursor and pointer changes: the bytes the frame writer sends,
// read back by libvterm, show exactly the cells of video memory (glyph, colours, blink; a
// blank's foreground, which cannot be seen, may be any) with the pointer cell's colours
// inverted, and the cursor where and as video memory has it. Outside escape sequences the only
// C0 bytes are CR, LF and BS; inside them there are none at all. libvterm erases in the current
// background colour; where the writer is told the terminal does not, or does not know that the
// terminal is exactly 80x25, it must erase only in the default colours (or, for ECH, which stops
// at the screen's edge, not at all without background colour erase).
//
// Input: one byte of options (bit 0 UTF-8, bit 1 the Linux console's cursor codes, bit 2 no
// background colour erase, bit 3 a terminal of unknown size, bits 4 and 5 the screen: 80x25,
// 80x50, 40x25 or 80x43), then operations, each an opcode byte and its operands; bytes that run
// out read as 0. Reading the emulator back costs far more than writing a frame, so an input
// shows at most kMaxFrames.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string_view>

#include <pickwell/video_memory.h>

#include "hosts/terminal/ascii_stand_ins.h"
#include "hosts/terminal/frame_writer.h"
#include "hosts/terminal/screen_image.h"
#include "tests/support/vterm_screen.h"
#include "text/cp437.h"

namespace {

using namespace pickwell::console;
using namespace pickwell::console::terminal;

constexpr int kMaxFrames = 12;

void check(bool ok) {
    if (!ok) std::abort();
}

class Input {
  public:
    explicit Input(std::span<const std::uint8_t> data) : data_(data) {}
    bool empty() const { return pos_ >= data_.size(); }
    std::uint8_t byte() { return pos_ < data_.size() ? data_[pos_++] : 0; }
    void set_screen(ScreenSize screen) { screen_ = screen; }
    ScreenSize screen() const { return screen_; }
    int col() { return byte() % screen_.cols; }
    int row() { return byte() % screen_.rows; }
    Cell cell() {
        const std::uint8_t ch = byte();
        return Cell{ch, byte()};
    }

  private:
    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
    ScreenSize screen_ = kDefaultScreenSize;
};

// Escape sequences are ESC, intermediates 20h-2Fh and a final byte, or CSI, parameters and
// intermediates 20h-3Fh and a final byte 40h-7Eh.
void check_control_bytes(std::string_view bytes) {
    enum class State { ground, escape, csi } state = State::ground;
    for (const char c : bytes) {
        const auto b = static_cast<std::uint8_t>(c);
        const bool control = b < 0x20 || b == 0x7F;
        switch (state) {
            case State::ground:
                if (b == 0x1B)
                    state = State::escape;
                else
                    check(!control || b == '\r' || b == '\n' || b == '\b');
                break;
            case State::escape:
                check(!control);
                if (b == '[')
                    state = State::csi;
                else if (b >= 0x30)
                    state = State::ground;
                break;
            case State::csi:
                check(!control);
                if (b >= 0x40) state = State::ground;
                break;
        }
    }
    check(state == State::ground);
}

// Follows the attributes in force through the bytes, and checks each erase against what the
// terminal is known to do with it.
class EraseChecker {
  public:
    EraseChecker(bool background_colour_erase, bool exact_size)
        : background_colour_erase_(background_colour_erase), exact_size_(exact_size) {}

    void check_bytes(std::string_view bytes) {
        for (std::size_t at = bytes.find("\x1b["); at != std::string_view::npos;
             at = bytes.find("\x1b[", at + 1)) {
            std::size_t end = at + 2;
            while (end < bytes.size() && (bytes[end] < 0x40 || bytes[end] > 0x7E))
                ++end;
            check(end < bytes.size());
            sequence(bytes.substr(at + 2, end - at - 2), bytes[end]);
        }
    }

  private:
    void sequence(std::string_view parameters, char final) {
        if (final == 'm') {
            pen(parameters);
            return;
        }
        // Some terminals (the Linux console) make erased cells blink while blink is in force.
        if (final == 'X' || final == 'J' || final == 'K') check(!blink_);
        const bool default_colours = !foreground_ && !background_;
        if (final == 'X') check(background_colour_erase_ || default_colours);
        // ED and EL reach past the screen's cells on a larger terminal.
        if (final == 'J' || final == 'K')
            check((background_colour_erase_ && exact_size_) || default_colours);
    }

    void pen(std::string_view parameters) {
        std::size_t start = 0;
        while (start <= parameters.size()) {
            std::size_t end = parameters.find(';', start);
            if (end == std::string_view::npos) end = parameters.size();
            int code = 0;
            for (const char c : parameters.substr(start, end - start))
                code = code * 10 + (c - '0');
            if (code == 0) foreground_ = background_ = blink_ = false;
            if (code == 5) blink_ = true;
            if (code == 25) blink_ = false;
            if ((code >= 30 && code <= 37) || (code >= 90 && code <= 97)) foreground_ = true;
            if (code == 39) foreground_ = false;
            if ((code >= 40 && code <= 47) || (code >= 100 && code <= 107)) background_ = true;
            if (code == 49) background_ = false;
            start = end + 1;
        }
    }

    bool background_colour_erase_;
    bool exact_size_;
    // Whether a colour other than the default, and blink, are in force; unknown at first, as
    // after a resume.
    bool foreground_ = true;
    bool background_ = true;
    bool blink_ = true;
};

int ansi_colour(int bios) {
    constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return kAnsi[bios & 7] + (bios & 8);
}

void check_screen(const testing_support::VtScreen& vt, const VideoMemory& video,
                  std::optional<CellPosition> pointer, bool utf8, bool xterm_cursor) {
    const GlyphTable glyphs(utf8);
    for (int row = 0; row < video.height(); ++row) {
        for (int col = 0; col < video.width(); ++col) {
            const Cell& cell = video.at(col, row);
            const bool pointed = pointer == CellPosition{col, row};
            const std::uint8_t attr = pointed ? pointer_look(cell).attr : cell.attr;
            const char32_t glyph = utf8 ? pickwell::text::cp437_to_unicode(cell.ch)
                                        : static_cast<char32_t>(ascii_stand_in(cell.ch));
            const testing_support::VtCell seen = vt.cell(col + 1, row + 1);
            check(seen.ch == glyph);
            check(glyphs.blank(cell.ch) || seen.fg == ansi_colour(attr & 0x0F));
            check(seen.bg == ansi_colour(attr >> 4 & 0x07));
            check(seen.blink == ((attr & 0x80) != 0));
            check(!seen.reverse && !seen.underline);
        }
    }
    const CursorStyle style = style_of(video.cursor_shape());
    check(vt.modes().cursor_visible == (style != CursorStyle::hidden));
    if (style == CursorStyle::hidden) return;
    check(vt.cursor() ==
          testing_support::VtScreen::Position{video.cursor_col() + 1, video.cursor_row() + 1});
    if (xterm_cursor) {
        const auto expected = style == CursorStyle::block ? testing_support::CursorShape::block
                                                          : testing_support::CursorShape::underline;
        check(vt.modes().cursor_shape == expected);
    }
}

// A pointer anywhere the driver's range allows, a few cells off the screen included.
std::optional<CellPosition> pointer_from(Input& in) {
    const std::uint8_t where = in.byte();
    if (where & 0x80) return std::nullopt;
    const int col = in.byte() % (in.screen().cols + 4) - 2;
    const int row = in.byte() % (in.screen().rows + 4) - 2;
    return CellPosition{col, row};
}

CursorShape shape_from(std::uint8_t b) {
    switch (b % 4) {
        case 0:
            return kHiddenCursor;
        case 1:
            return kSolidCursor;
        case 2:
            return kNormalCursor;
        default:
            return CursorShape{static_cast<std::uint8_t>(b >> 2), static_cast<std::uint8_t>(b)};
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in({data, size});
    const std::uint8_t options = in.byte();
    const bool utf8 = (options & 1) != 0;
    const bool xterm_cursor = (options & 2) == 0;
    const bool background_colour_erase = (options & 4) == 0;
    // The screen of one of the text modes, on a terminal of its size.
    constexpr std::array<ScreenSize, 4> kScreens{{{80, 25}, {80, 50}, {40, 25}, {80, 43}}};
    const ScreenSize screen = kScreens[(options >> 4) & 3];
    in.set_screen(screen);
    const std::optional<TerminalSize> terminal =
        (options & 8) == 0 ? std::optional(TerminalSize{screen.cols, screen.rows}) : std::nullopt;
    FrameWriter writer({.utf8 = utf8,
                        .cursor = xterm_cursor ? kXtermCursorCodes : kLinuxCursorCodes,
                        .background_colour_erase = background_colour_erase});
    writer.forget(terminal);
    // The user's own cursor, a steady underline, which the normal cursor is shown as.
    constexpr std::string_view kOwnCursor = "\x1b[4 q";
    if (xterm_cursor) writer.set_own_shape(std::string(kOwnCursor));
    EraseChecker erases(background_colour_erase, terminal.has_value());
    testing_support::VtScreen vt(screen.cols, screen.rows);
    vt.feed(kOwnCursor);
    VideoMemory video;
    video.set_size(screen);
    std::optional<CellPosition> pointer;
    int frames = 0;

    const auto present = [&] {
        ++frames;
        const std::string bytes = writer.update(image_of(Frame{video, pointer}));
        check_control_bytes(bytes);
        erases.check_bytes(bytes);
        vt.feed(bytes);
        check_screen(vt, video, pointer, utf8, xterm_cursor);
    };

    while (!in.empty() && frames < kMaxFrames) {
        switch (in.byte() % 8) {
            case 0: {
                const int col = in.col(), row = in.row();
                video.set(col, row, in.cell());
                break;
            }
            case 1: {  // a run of one cell along a row, as clrscr and clreol write
                const int row = in.row(), from = in.col(), to = in.col();
                video.fill_row(row, std::min(from, to), std::max(from, to), in.cell());
                break;
            }
            case 2: {  // part of a row copied elsewhere, as movetext and scrolling do
                const int src = in.row(), from = in.col(), to = in.col();
                const int dst = in.row(), dst_col = in.col();
                const int last =
                    std::min(std::max(from, to), std::min(from, to) + screen.cols - 1 - dst_col);
                video.copy_row(src, std::min(from, to), last, dst, dst_col);
                break;
            }
            case 3: {
                const int col = in.col();
                video.set_cursor(col, in.row());
                break;
            }
            case 4:
                video.set_cursor_shape(shape_from(in.byte()));
                break;
            case 5:
                pointer = pointer_from(in);
                break;
            case 6:
                present();
                break;
            case 7:  // a resume or a resize: the terminal's contents are unknown again
                writer.forget(terminal);
                present();
                break;
        }
    }
    if (frames < kMaxFrames) present();
    return 0;
}
